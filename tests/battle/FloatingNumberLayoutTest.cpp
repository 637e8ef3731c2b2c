// Floating numbers of one moment fan out so that each stays legible, from
// the point the battle spawned them at.

#include "battle/GameManager.h"
#include "battle/fx/FloatUp.h"
#include "battle/fx/FxComponents.h"
#include "battle/fx/NumberLanes.h"
#include "platform/core/Assets.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "platform/scene2d/Scene2dComponents.h"
#include "platform/scene2d/TextRenderer.h"
#include "platform/tween/Tween.h"
#include "services/scenery/SceneryComponents.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace gb {
namespace {

// Spawns numbers through a GameManager in a bare world, without loading a battle scene. The
// spawned numbers become children of the manager's object, which is where last() finds them.
struct NumberLayout : ::testing::Test {
    static void SetUpTestSuite() {
        registerScene2dComponents();
        registerBattleFxComponents();
        registerSceneryComponents();
    }
    NumberLayout() {
        // Lane records live outside the fixture, so those left by an earlier test would push this
        // test's first number off lane 0.
        numberLanes::clear();
        AssetCatalog::setCurrent(&catalog);
        setCurrentSceneLoader(&loader);
        world.beginBatch();
        gm = world.createObject("GameManager")->addComponent<GameManager>();
        world.endBatch();
        // No scene fills in these references here, so they are set by hand before a number is
        // asked for.
        gm->fxHpMain = TemplateRef{"FxHpMain"};
        gm->fxHpCritical = TemplateRef{"FxHpCritical"};
        gm->fxHpEnemy = TemplateRef{"FxHpEnemy"};
    }
    // The catalog and loader are members and die right after this body, so the global pointers to
    // them must be cleared first.
    ~NumberLayout() override {
        setCurrentSceneLoader(nullptr);
        AssetCatalog::setCurrent(nullptr);
    }
    // The numbers spawned by the last `n` calls, oldest first.
    std::vector<GameObject*> last(std::size_t n) const {
        // n must not exceed the number of children: the subtraction is unsigned and would wrap
        // around.
        const auto& all = gm->gameObject().children();
        std::vector<GameObject*> out;
        for (std::size_t i = all.size() - n; i < all.size(); ++i)
            out.push_back(all[i].get());
        return out;
    }
    static float fontSize(const GameObject* number) {
        return number->getComponentInChildren<TextRenderer>()->fontSize;
    }

    // Declaration order matters: the loader is built from the world and the catalog, so both must
    // come before it.
    AssetCatalog catalog{std::getenv("GB_ASSETS")};
    World world;
    TweenSystem* tweens = world.addSystem(std::make_unique<TweenSystem>());
    SceneLoader loader{world, catalog};
    GameManager* gm = nullptr;
};

TEST_F(NumberLayout, NumbersOfOneMomentTakeTheirOwnLanesAndStayApart) {
    // One skill hitting five monsters that stand on one spot, one hit critical.
    const Vec2 at{3, 2};
    for (int i = 0; i < 4; ++i)
        gm->TruHpEnemy(at, 100 + i);
    gm->TruHpCrit(at, 150);
    const std::vector<GameObject*> numbers = last(5);
    // Checked before the first tick, while the five still share one point; the spacing shows only
    // once the world has run.
    for (GameObject* n : numbers)
        EXPECT_EQ(n->position().xy(), at) << "spawned where the battle said";

    int frame = 0;
    // These are total frame counts, not steps: the rounds run 1, then 19, then 25 ticks, so the
    // spacing is checked early, midway and late in the rise.
    for (int until : {1, 20, 45}) {
        for (; frame < until; ++frame)
            world.tick();
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            EXPECT_EQ(numbers[i]->getComponent<FloatUp>()->lane(), static_cast<int>(i));
            for (std::size_t j = 0; j < i; ++j) {
                // Any two are at least half the larger text apart in height.
                const float dy = std::abs(numbers[i]->position().y - numbers[j]->position().y);
                // The required gap is the mean of the two font sizes: sizes 0.4 and 0.6 need 0.5.
                // The small term absorbs float rounding.
                EXPECT_GE(dy, 0.5f * (fontSize(numbers[i]) + fontSize(numbers[j])) - 1e-4f)
                    << "numbers " << j << " and " << i << " at frame " << frame;
            }
        }
    }
    EXPECT_GT(fontSize(numbers[4]), fontSize(numbers[0])) << "criticals stay the largest";

    // A number a little later, or elsewhere, starts its own stack again.
    gm->TruHpEnemy(at, 7);
    // The call before this one repeats the old spot 45 frames later, while this one lands 6 units
    // to the side, so time and distance are each tested.
    gm->TruHpEnemy({at.x + 6, at.y}, 8);
    world.tick();
    for (GameObject* n : last(2))
        EXPECT_EQ(n->getComponent<FloatUp>()->lane(), 0);
}

TEST_F(NumberLayout, TheHerosNumberNextToAMonstersKeepsClearOfIt) {
    gm->TruHpEnemy({0, 2}, 55);
    // Close enough to count as the same spot, though not equal to it. Left in the same lane, the
    // two numbers would start just 0.1 apart in height.
    gm->TruHpMain({0.4f, 2.1f}, 9);
    world.tick();
    const auto pair = last(2);
    EXPECT_EQ(pair[1]->getComponent<FloatUp>()->lane(), 1);
    EXPECT_GE(std::abs(pair[1]->position().y - pair[0]->position().y), 0.5f);
}

TEST_F(NumberLayout, ANumberShownAgainFromItsPoolStartsOver) {
    // Added before the first number is shown, so that number already comes from a pool. The other
    // tests run without one.
    world.addSystem(std::make_unique<ObjectPools>(world));
    gm->TruHpEnemy({0, 2}, 55);
    GameObject* first = last(1)[0];
    auto* text = first->getComponentInChildren<TextRenderer>();
    // Taken before any tick, because the fade lowers this alpha and the reused number must return
    // to it.
    const std::uint8_t opaque = text->color.a;
    for (int f = 0; f < 75; ++f) // risen, faded out and given back
        world.tick();
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(text->color.a, 0);

    const Vec2 at{5, 1};
    const std::size_t built = ObjectPools::of(world)->size(gm->fxHpMain);
    gm->TruHpEnemy(at, 8);
    world.tick();
    EXPECT_EQ(ObjectPools::of(world)->size(gm->fxHpMain), built) << "the same number, shown again";
    // The same object as before, so its text, alpha, lane and position all have to be reset, as
    // the checks below confirm one by one.
    EXPECT_EQ(last(1)[0], first);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(text->text, "-8");
    EXPECT_EQ(text->color.a, opaque);
    EXPECT_EQ(first->getComponent<FloatUp>()->lane(), 0);
    // The first showing was at x = 0, so a leftover position would miss by about 5. The tolerances
    // leave room for the movement of a single tick.
    EXPECT_NEAR(first->position().x, at.x, 0.3f) << "from where it was shown, not where it ended";
    EXPECT_NEAR(first->position().y, at.y, 0.1f);
}

} // namespace
} // namespace gb
