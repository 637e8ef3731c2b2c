// Widgets as scene files write them, and what scene dumps show of them.

#include "platform/core/Assets.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/SceneDump.h"
#include "platform/core/SceneLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"
#include "render/RenderTestSupport.h"
#include "ui/UiFixture.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace gb {
namespace {

// Logs the argument of each "Note" message with the type it arrived as, so a test can tell an int
// 2 from a float 2 or a text "2". The handler is registered in the constructor, so a Heard built
// by the loader listens without further setup.
class Heard : public Component {
    GB_COMPONENT(Heard)
public:
    std::vector<std::string> log;
    Heard() {
        onMessage("Note", [this](const MessageArg& a) {
            if (auto* i = std::get_if<int>(&a)) log.push_back("int " + std::to_string(*i));
            // std::to_string writes six decimals, so 0.5 becomes "0.500000" and the cut to four
            // characters logs "0.50".
            if (auto* f = std::get_if<float>(&a)) log.push_back("float " + std::to_string(*f).substr(0, 4));
            if (auto* t = std::get_if<std::string>(&a)) log.push_back("text " + *t);
            // The empty alternative stands for an action with no argument, as in the last onClick
            // entry of kMenu.
            if (std::holds_alternative<std::monostate>(a)) log.push_back("nothing");
        });
    }
};

// The four onClick entries differ only in their argument: integer, fraction, text and none. The
// target is given by name and is a sibling of the button, not its child.
const char* kMenu = R"({
  "name": "Menu", "components": [{"type": "Canvas"}],
  "children": [
    {"name": "ears", "components": [{"type": "Heard"}]},
    {"name": "btnPlay", "components": [
       {"type": "RectWidget", "anchorMin": [0, 1], "anchorMax": [0, 1], "size": [200, 80], "anchoredPosition": [150, -100]},
       {"type": "Image", "color": [10, 20, 30, 255]},
       {"type": "Button", "onClick": [
          {"target": "ears", "message": "Note", "argument": 2},
          {"target": "ears", "message": "Note", "argument": 0.5},
          {"target": "ears", "message": "Note", "argument": "go"},
          {"target": "ears", "message": "Note"}]}],
     "children": [
       {"name": "Label", "components": [
          {"type": "RectWidget", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
          {"type": "Text", "text": "Play", "fontSize": 30, "alignment": "left", "effect": "outline"}]}]},
    {"name": "imgHp", "components": [
       {"type": "RectWidget"},
       {"type": "Image", "sprite": "ui/bar", "imageType": "filled", "fillMethod": "radial360", "fillAmount": 0.25}]}
  ]})";

// The fault sits in the first component of the root object, which is where the path
// /components/0/fillMethod in the expected message comes from.
const char* kBroken = R"({"components": [{"type": "Image", "fillMethod": "spiral"}]})";

class LoadAndDump : public ::testing::Test {
protected:
    // The component types must be registered before a loader meets their names in a file. catalog_
    // is constructed before this runs, so the tests count on it finding files written after its
    // construction.
    void SetUp() override {
        registerUiComponents();
        ComponentRegistry::instance().add<Heard>();
        const Color32 w{255, 255, 255, 255};
        // Six pixels, 3 wide and 2 high; the native size check at the end of the dump test expects
        // these numbers.
        test::writePng(assets_ / "art/ui/bar.png", 3, 2, {w, w, w, w, w, w});
        std::filesystem::create_directories(assets_ / "templates");
        std::ofstream(assets_ / "templates/Menu.json") << kMenu;
        std::ofstream(assets_ / "templates/Broken.json") << kBroken;
        AssetCatalog::setCurrent(&catalog_);
    }
    // The current catalogue is a plain pointer to a member of this fixture, so it is cleared
    // before that member is destroyed.
    void TearDown() override { AssetCatalog::setCurrent(nullptr); }

    // Must stay above catalog_, whose initialiser reads this folder's path; members are built in
    // declaration order.
    test::TempFolder assets_;
    AssetCatalog catalog_{assets_.path()};
};

TEST_F(LoadAndDump, ActionListsFromFilesRunWithTheirArguments) {
    test::UiWorld u;
    SceneLoader loader(u.world, catalog_);
    std::vector<LoadProblem> problems;
    GameObject* menu = loader.instantiate("Menu", {}, nullptr, &problems);
    ASSERT_TRUE(problems.empty()) << problems.front().format();
    u.world.tick();
    GameObject* btn = menu->findChild("btnPlay");
    // The anchor is the canvas's top-left corner, so [150, -100] puts the centre at (150, 100)
    // with y down. Half of 200 by 80 taken off gives the corner (50, 60).
    test::expectRect(rectOnCanvas(*btn), {50, 60, 200, 80}, "button from the file");
    u.tap({150, 100});
    EXPECT_EQ(menu->findChild("ears")->getComponent<Heard>()->log,
              (std::vector<std::string>{"int 2", "float 0.50", "text go", "nothing"}));
}

TEST_F(LoadAndDump, DumpsShowWidgetState) {
    test::UiWorld u;
    SceneLoader loader(u.world, catalog_);
    GameObject* menu = loader.instantiate("Menu", {}, nullptr);
    u.world.tick();
    GameObject* btn = menu->findChild("btnPlay");
    btn->getComponent<Button>()->setInteractable(false);
    // The label gets an int, and the dump below must show it as the text "42".
    btn->findChild("Label")->sendMessage("SetText", 42);

    const nlohmann::json b = dumpObject(*btn);
    EXPECT_EQ(b["interactable"], false);
    EXPECT_EQ(b["color"], nlohmann::json({10, 20, 30, 255}));
    // The button's image names no sprite and no fillAmount in the file, so null and 1 are the
    // defaults.
    EXPECT_TRUE(b["sprite"].is_null());
    EXPECT_EQ(b["fill"], 1);
    EXPECT_EQ(b["fields"]["onClick"].size(), 4u);
    EXPECT_EQ(b["fields"]["onClick"][0]["target"], "ears");
    EXPECT_EQ(b["children"][0]["text"], "42");
    EXPECT_EQ(b["children"][0]["fields"]["alignment"], "left");
    const nlohmann::json hp = dumpObject(*menu->findChild("imgHp"));
    EXPECT_EQ(hp["sprite"], "ui/bar");
    // 0.25 has an exact binary form, so comparing for equality works even after passing through a
    // float.
    EXPECT_EQ(hp["fill"], 0.25);
    EXPECT_EQ(hp["fields"]["fillMethod"], "radial360");
    // Native size: one canvas pixel per sprite pixel.
    GameObject* bar = menu->findChild("imgHp");
    bar->getComponent<Image>()->setNativeSize();
    EXPECT_EQ(bar->getComponent<RectWidget>()->rectSize(), (Vec2{3, 2}));
}

TEST_F(LoadAndDump, AnUnknownFillMethodNamesTheFileAndPath) {
    test::UiWorld u;
    SceneLoader loader(u.world, catalog_);
    std::vector<LoadProblem> problems;
    loader.instantiate("Broken", {}, nullptr, &problems);
    // Stops the test here if the count is wrong, since the next check indexes the first problem.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(
        problems[0].format(),
        "templates/Broken.json: /components/0/fillMethod: expected one of: horizontal, vertical, radial360");
}

} // namespace
} // namespace gb
