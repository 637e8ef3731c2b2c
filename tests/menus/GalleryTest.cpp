// The art gallery on the built assets, in-process: every card keeps inside
// its cell at 4:3, 16:9 and 21:9 (and when the window changes shape), and the
// name table names everything the gallery shows, in both languages.

#include "menus/gallery/Gallery.h"

#include "menus/MenuComponents.h"
#include "menus/gallery/ArtCatalog.h"
#include "menus/gallery/GalleryComponents.h"
#include "menus/gallery/GalleryNames.h"
#include "platform/core/Assets.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "platform/scene2d/Scene2dComponents.h"
#include "platform/ui/RectWidget.h"
#include "platform/ui/SkeletonGraphic.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiSystem.h"
#include "services/LanguageController.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace gb {
namespace {

// Runs the gallery scene in a small world of its own: a UiSystem for the layout and a SceneLoader
// reading the built assets. A test calls open() with a window size, turns pages on the Gallery it
// returns, and measures the cells of Pages/Page through the helpers.
struct GalleryScene : ::testing::Test {
    static void SetUpTestSuite() {
        registerScene2dComponents();
        registerUiComponents();
        registerServiceComponents();
        registerGalleryComponents();
        registerMenuComponents();
    }
    GalleryScene() {
        AssetCatalog::setCurrent(&catalog);
        setCurrentSceneLoader(&loader);
    }
    // Both globals point at members of this fixture. They are cleared here, before the members are
    // destroyed, so that no pointer to a dead loader or catalog is left for the next test.
    ~GalleryScene() override {
        setCurrentSceneLoader(nullptr);
        AssetCatalog::setCurrent(nullptr);
    }
    // The gallery scene, alone, in a window of that size.
    Gallery& open(Vec2 window) {
        // The scene of an earlier open() goes first, so that the searches by type and by path find
        // the new gallery and not the old one.
        for (const auto& r : world.roots())
            world.destroy(r.get());
        world.tick();
        // The size is set before the load, so that the gallery builds its first page for this
        // window.
        ui->setScreenSize(window, window);
        std::vector<LoadProblem> problems;
        EXPECT_TRUE(loader.loadScene("gallery", problems));
        for (const auto& p : problems)
            ADD_FAILURE() << p.format();
        world.tick();
        world.tick();
        // The reference is good only until the next open(), which destroys the scene it belongs
        // to.
        return *world.findObjectOfType<Gallery>();
    }
    GameObject& page() const { return *world.findPath("Pages/Page"); }
    static bool inside(const Rect& inner, const Rect& outer) {
        // Half a unit of slack for rounding: against a cell starting at 10, a picture at 9.6 still
        // counts as inside and one at 9.4 does not.
        constexpr float e = 0.5f;
        return inner.x >= outer.x - e && inner.y >= outer.y - e &&
               inner.x + inner.w <= outer.x + outer.w + e && inner.y + inner.h <= outer.y + outer.h + e;
    }
    // The skeleton in cell i of the page on show.
    std::string shownSkeleton(std::size_t i) const {
        // A cell without a skeleton gives an empty name. The index must be below the page's child
        // count.
        const GameObject* body = page().child(i)->findChild("Skeleton");
        const auto* g = body ? body->getComponent<SkeletonGraphic>() : nullptr;
        return g ? g->skeletonName : std::string();
    }
    // Every picture on the page inside its own cell.
    void expectCardsFit(const std::string& what) {
        for (const auto& cell : page().children()) {
            // Cells without a Sprite child are passed over, so a page of characters would pass
            // unchecked. Callers turn to a sprite page first.
            if (GameObject* pic = cell->findChild("Sprite")) {
                EXPECT_TRUE(inside(rectOnCanvas(*pic), rectOnCanvas(*cell))) << what << " " << cell->name();
            }
        }
    }

    AssetCatalog catalog{std::getenv("GB_ASSETS")};
    World world;
    UiSystem* ui = world.addSystem(std::make_unique<UiSystem>(world));
    // Declared last because it is built from the world and the catalog; members are destroyed in
    // reverse, so it also goes before them.
    SceneLoader loader{world, catalog};
};

TEST_F(GalleryScene, CardsFitTheirCellsAtEveryWindowShape) {
    const struct {
        Vec2 window;
        std::size_t characters; // on a page
    } shapes[] = {{{960, 720}, 3}, {{1280, 720}, 4}, {{1680, 720}, 4}};
    // The shapes are 4:3, 16:9 and 21:9. The narrow one holds three characters and the other two
    // four, so extra width past 16:9 adds no fifth.
    for (const auto& s : shapes) {
        SCOPED_TRACE(s.window.x);
        Gallery& g = open(s.window);
        EXPECT_EQ(page().childCount(), s.characters);
        g.showPage(-1); // the last page: sprites
        world.tick();
        expectCardsFit("opened");
    }

    // A window made narrower while a page is on show: the characters are
    // paged anew from the first one on show, and sprite cards follow.
    Gallery& g = open({1280, 720});
    g.showPage(1); // characters 5 to 8
    world.tick();
    const std::string first = shownSkeleton(0);
    ui->setScreenSize(Vec2{960, 720}, Vec2{960, 720});
    world.tick();
    EXPECT_EQ(page().childCount(), 3u);
    // Any cell will do: counted in threes from the start, character 5 would sit in the middle of 4
    // to 6, not in the first cell.
    bool stillShown = false;
    for (std::size_t i = 0; i < page().childCount(); ++i)
        stillShown = stillShown || shownSkeleton(i) == first;
    EXPECT_TRUE(stillShown) << first;
    // Opened anew at the widest shape, then narrowed without a reload, so the check is on cards
    // laid out for one window and shown in another.
    Gallery& wide = open({1680, 720});
    wide.showPage(-1);
    world.tick();
    ui->setScreenSize(Vec2{960, 720}, Vec2{960, 720});
    world.tick();
    expectCardsFit("narrowed");
}

// What needs a name is read from the assets and from the gallery's own groups, not from a list
// kept here. A new skeleton, animation or sprite without an entry therefore fails in each language
// that lacks it.
TEST_F(GalleryScene, TheNameTableNamesEverythingShownInBothLanguages) {
    const Gallery& g = open({1280, 720});
    const auto root = catalog.root();
    for (const char* lang : {"en", "vi"}) {
        SCOPED_TRACE(lang);
        std::vector<LoadProblem> problems;
        const GalleryNames names = GalleryNames::load(g.nameTable, lang, problems);
        for (const auto& p : problems)
            ADD_FAILURE() << p.format();
        using S = GalleryNames::Section;
        EXPECT_TRUE(names.find(S::Groups, "Characters"));
        for (const std::string& skeleton : listSkeletons(root)) {
            EXPECT_TRUE(names.find(S::Characters, skeleton)) << skeleton;
            const nlohmann::json* data = catalog.json("skeletons/" + skeleton + ".json", problems);
            ASSERT_NE(data, nullptr);
            // Only the keys count: they are the animation names, looked up in one section shared
            // by all skeletons.
            for (const auto& [anim, _] : data->at("animations").items())
                EXPECT_TRUE(names.find(S::Animations, anim)) << skeleton << ": " << anim;
        }
        for (const Gallery::SpriteGroup& group : g.groups) {
            EXPECT_TRUE(names.find(S::Groups, group.title)) << group.title;
            for (const std::string& folder : group.folders)
                for (const std::string& sprite : listSprites(root, folder))
                    EXPECT_TRUE(names.find(S::Sprites, sprite)) << sprite;
        }
    }
    // Only the last part of the path is kept, the underscore becomes a space and the first letter
    // a capital.
    EXPECT_EQ(readableName("maps/volcano/platform_small"), "Platform small");
}

} // namespace
} // namespace gb
