// Damaged templates and scenes end in problems at their JSON path, in
// bounded time and memory: templates that contain themselves, nesting past
// any sensible depth, templates that multiply each other, numbers a float
// cannot hold.

#include "platform/core/AssetRefs.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>
#include <string>

namespace gb {
namespace {

struct LoaderFixture : ::testing::Test {
    World world;
    // The folder does not exist, so the templates and scenes come only from the texts the tests
    // provide.
    AssetCatalog catalog{"/nonexistent-assets"};
    // Holds on to the world and the catalog, so it must be declared after both of them.
    SceneLoader loader{world, catalog};
    std::vector<LoadProblem> problems;

    void give(const std::string& relative, const std::string& text) {
        // A failed ASSERT leaves only this helper, not the test that called it. The message, and
        // with it front(), is evaluated only on failure.
        ASSERT_TRUE(catalog.provide(relative, text, problems)) << problems.front().format();
    }
    std::string all() const {
        std::string s;
        for (const auto& p : problems)
            s += "\n  " + p.format();
        return s;
    }
    bool reported(const std::string& line) const {
        // Compares the whole formatted line, so the file, the JSON path and the wording must all
        // match.
        for (const auto& p : problems)
            if (p.format() == line) return true;
        return false;
    }
};

TEST_F(LoaderFixture, ATemplateThatContainsItselfIsACycleNotAnEndlessTree) {
    give(
        "templates/Blood.json",
        R"({"name": "Blood", "children": [{"name": "Splat"}, {"template": "Blood"}, {"template": "Blood"}]})");
    give("templates/Ring.json", R"({"children": [{"template": "Link"}]})");
    // Link reaches Ring through a plain child, so the cycle spans two files and lies two levels
    // down. The problem is reported in the file that closes the circle.
    give("templates/Link.json", R"({"children": [{"name": "x", "children": [{"template": "Ring"}]}]})");

    GameObject* blood = loader.instantiate("Blood", {}, nullptr, &problems);
    ASSERT_TRUE(blood);
    EXPECT_EQ(blood->children().size(), 1u); // the splat; neither copy of itself
    EXPECT_TRUE(reported("templates/Blood.json: /children/1/template: template \"Blood\" contains itself: "
                         "Blood > Blood"))
        << all();
    EXPECT_TRUE(reported("templates/Blood.json: /children/2/template: template \"Blood\" contains itself: "
                         "Blood > Blood"))
        << all();

    problems.clear();
    loader.instantiate("Ring", {}, nullptr, &problems);
    EXPECT_TRUE(reported("templates/Link.json: /children/0/children/0/template: template \"Ring\" contains "
                         "itself: Ring > Link > Ring"))
        << all();
    // Blood, Splat, Ring, Link and x make five objects outside the cycles. Ten leaves some room
    // but would catch a tree that kept unrolling.
    EXPECT_LT(world.objectsCreated(), 10u);
}

TEST_F(LoaderFixture, NestingIsBoundedWithAMessageAtTheDeepestNode) {
    // 100 levels of children: far below the JSON limit, past the object limit.
    std::string text, close;
    // Opens 100 nested objects and collects their closing brackets separately, so that the leaf
    // can be put in the middle.
    for (int i = 0; i < 100; ++i) {
        text += R"({"name": "n", "children": [)";
        close += "]}";
    }
    give("templates/Deep.json", text + R"({"name": "leaf"})" + close);
    loader.instantiate("Deep", {}, nullptr, &problems);
    std::string path;
    // The root is level 1 with an empty path, so 64 steps down lead to level 65, the first one
    // refused.
    for (int i = 0; i < SceneLoader::kMaxObjectDepth; ++i)
        path += "/children/0";
    EXPECT_TRUE(reported("templates/Deep.json: " + path +
                         ": objects nest deeper than 64 levels (counting the "
                         "templates inside templates)"))
        << all();
    // One problem for the whole branch: the levels below the refused node are not reported one by
    // one.
    EXPECT_EQ(problems.size(), 1u) << all();
    EXPECT_EQ(world.objectsCreated(), static_cast<std::uint64_t>(SceneLoader::kMaxObjectDepth));
}

TEST_F(LoaderFixture, TemplatesThatMultiplyEachOtherStopAtTheObjectLimit) {
    // T0 holds two T1, each holds two T2, ... 2^20 objects if nothing stopped it.
    for (int i = 0; i < 20; ++i) {
        // Each file names the next one before that one is provided, so references are not resolved
        // when a text is handed in.
        const std::string next = "T" + std::to_string(i + 1);
        give("templates/T" + std::to_string(i) + ".json",
             R"({"children": [{"template": ")" + next + R"("}, {"template": ")" + next + R"("}]})");
    }
    give("templates/T20.json", R"({"name": "leaf"})");
    // Built in full, the tree would hold 2^21 - 1 = 2097151 objects. It is only 21 levels deep, so
    // the depth limit cannot be what stops it.
    loader.instantiate("T0", {}, nullptr, &problems);
    EXPECT_LE(world.objectsCreated(), static_cast<std::uint64_t>(SceneLoader::kMaxObjectsPerLoad));
    int limitReports = 0;
    for (const auto& p : problems)
        limitReports += p.message.find("builds more than 50000 objects") != std::string::npos;
    // Exactly one report, although a great many branches are cut off once the limit is reached.
    EXPECT_EQ(limitReports, 1) << all();
}

// Spawns its template as it wakes, as the battle spawns its hero. (Problems
// of spawns made as objects wake are logged, as the game's own are.)
class Spawner : public Component {
    GB_COMPONENT(Spawner)
public:
    TemplateRef what;
    // Ties the JSON key "what" to the member, so the template is known by the time awake() spawns
    // it.
    void fields(Fields& f) override { f("what", what); }
    void awake() override { instantiate(what, {}, nullptr); }
};

TEST_F(LoaderFixture, TemplatesThatSpawnThemselvesAsTheyWakeStop) {
    // The type must be registered before a template that names it is built.
    ComponentRegistry::instance().add<Spawner>();
    // The spawns in awake() pass no loader of their own, so the current one must be set first.
    setCurrentSceneLoader(&loader);
    give("templates/Once.json", R"({"components": [{"type": "Spawner", "what": "Once"}]})");
    give("templates/Twice.json", R"({"children": [{"components": [{"type": "Spawner", "what": "Twice"}]},
                                                  {"components": [{"type": "Spawner", "what": "Twice"}]}]})");
    loader.instantiate("Once", {}, nullptr, &problems);
    // The template holds its own name only as a component's value, so this is no cycle in the
    // JSON. Each waking object spawns one more, and the chain ends at the depth limit, which must
    // therefore count across nested spawns.
    EXPECT_EQ(world.objectsCreated(), static_cast<std::uint64_t>(SceneLoader::kMaxObjectDepth));
    // The count runs on over the world's life, so the objects of the first load are subtracted.
    const auto before = world.objectsCreated();
    // Here each copy spawns two more, so the number doubles with each round and the object limit
    // has to cover the nested spawns together.
    loader.instantiate("Twice", {}, nullptr, &problems);
    EXPECT_LE(world.objectsCreated() - before, static_cast<std::uint64_t>(SceneLoader::kMaxObjectsPerLoad));
    // The loader belongs to this fixture, so the global pointer must not outlive the test.
    setCurrentSceneLoader(nullptr);
}

TEST_F(LoaderFixture, NumbersAFloatCannotHoldAreProblemsAtTheirPath) {
    give("scenes/s.json",
         R"({"objects": [{"name": "a", "pos": [1, 1e300, 0]}, {"name": "b", "rot": -1e39}]})");
    // Both numbers fit a double but not a float, whose largest value is about 3.4e38. The second
    // is reported too, so the first problem does not end the check.
    EXPECT_FALSE(loader.loadScene("s", problems));
    EXPECT_TRUE(reported("scenes/s.json: /objects/0/pos/1: the number 1e+300 is out of range")) << all();
    EXPECT_TRUE(reported("scenes/s.json: /objects/1/rot: the number -1e+39 is out of range")) << all();
    EXPECT_EQ(problems.size(), 2u) << all();

    // Past a double the text does not even parse, and says where.
    problems.clear();
    // Calls provide() directly because give() would count the expected refusal as a failure.
    EXPECT_FALSE(
        catalog.provide("templates/Far.json", R"({"name": "far", "scale": [1e400, 1, 1]})", problems));
    EXPECT_TRUE(reported("templates/Far.json: /scale/0: the number 1e400 is out of range")) << all();
}

} // namespace
} // namespace gb
