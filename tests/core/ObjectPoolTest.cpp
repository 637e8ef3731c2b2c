// The pool of prepared template instances: reuse, delayed and stale returns,
// lost instances, instances under a removed object, what a taker finds, self-returning objects, and a volley
// taken from a warmed pool that allocates nothing.

#include "platform/core/ObjectPool.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "support/CountingAllocator.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace gb {
namespace {

// Counts the times its object is shown.
class Shown : public Component {
    GB_COMPONENT(Shown)
public:
    int times = 0;
    // Runs whenever the object becomes active, so a reused instance counts once for each time it
    // is taken.
    void onEnable() override { ++times; }
};

class Pools : public ::testing::Test {
protected:
    // The component registry is one shared instance, so the types are added once for the whole
    // suite, before any template naming them is loaded.
    static void SetUpTestSuite() {
        ComponentRegistry::instance().add<Shown>();
        registerPoolComponents();
    }
    // The members are already built when this body runs, so the catalog exists before the template
    // files are written. Shot is a plain instance with a child and its own scale; Spark carries
    // the component that sends it back after 0.5 s.
    Pools() {
        std::filesystem::create_directories(dir_ / "templates");
        std::ofstream(dir_ / "templates/Shot.json")
            << R"({"name": "Shot", "scale": [2, 2, 1], "components": [{"type": "Shown"}], "children": [{"name": "Art"}]})";
        std::ofstream(dir_ / "templates/Spark.json")
            << R"({"name": "Spark", "components": [{"type": "ReturnToPool", "time": 0.5}]})";
        AssetCatalog::setCurrent(&catalog_);
        setCurrentSceneLoader(&loader_);
    }
    // This body runs before the members are destroyed, so the current loader and catalog are
    // cleared while both still exist.
    ~Pools() override {
        setCurrentSceneLoader(nullptr);
        AssetCatalog::setCurrent(nullptr);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.tick();
    }

    // The order of the members matters: the catalog is built from this folder and the loader from
    // the world and the catalog, and they are destroyed in reverse.
    test::TempFolder dir_{"gb-pool"};
    World world;
    // The world takes over the system; this pointer only borrows it.
    ObjectPools* pools = world.addSystem(std::make_unique<ObjectPools>(world));
    AssetCatalog catalog_{dir_.path()};
    SceneLoader loader_{world, catalog_};
    const TemplateRef shot{"Shot"};
};

TEST_F(Pools, AGivenInstanceIsHiddenAtTheEndOfTheFrameAndTakenAgainAsNew) {
    GameObject* parent = world.createObject("Hand");
    parent->setPosition({5, 5, 0});
    // Mirrored, so that the second take has to cope with a parent that flips its children.
    parent->setLocalScale({-1, 1, 1});
    GameObject* a = pools->take(shot, {1, 2, 0});
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->position(), (Vec3{1, 2, 0}));
    a->setLocalScale({7, 7, 1}); // a user may turn or mirror it
    pools->give(*a);
    EXPECT_TRUE(a->activeSelf()) << "hidden only at the end of the frame";
    frames(1);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(pools->idleCount(shot), 1u);

    GameObject* b = pools->take(shot, {6, 5, 0}, parent);
    EXPECT_EQ(b, a) << "the idle instance, not a new one";
    EXPECT_TRUE(b->activeInHierarchy());
    EXPECT_EQ(b->parent(), parent);
    // The place given to take is in the world, not relative to the parent, which stands at (5, 5).
    EXPECT_EQ(b->position(), (Vec3{6, 5, 0}));
    EXPECT_EQ(b->lossyScale(), (Vec2{2, 2})) << "the template's own scale, kept under the mirrored parent";
    // Once for each take: the hidden stay in the pool ended the first showing.
    EXPECT_EQ(b->getComponent<Shown>()->times, 2);
    EXPECT_EQ(pools->size(shot), 1u);
    EXPECT_NE(pools->take(shot, {}), b) << "one in use: a second taker gets a new one";
    EXPECT_EQ(pools->size(shot), 2u);
}

TEST_F(Pools, ADelayedGiveIsDroppedWhenTheInstanceWasTakenAgainMeanwhile) {
    GameObject* a = pools->take(shot, {});
    // This return is tied to the present use of the instance, not to the object as such.
    pools->give(*a, 1); // e.g. a boss's fire ball, put away after 1 s ...
    frames(6);
    pools->give(*a); // ... that hit the hero first
    frames(1);
    GameObject* again = pools->take(shot, {});
    ASSERT_EQ(again, a);
    // 67 frames have passed since the delayed give, and a frame is a sixtieth of a second, so the
    // 1 s is over.
    frames(60); // the 1 s return comes due: it belongs to the earlier use
    EXPECT_TRUE(again->activeSelf());
    // Half a second is 30 frames: still shown after 25, hidden after 35. A return asked for in the
    // new use does count.
    pools->give(*again, 0.5f);
    frames(25);
    EXPECT_TRUE(again->activeSelf());
    frames(10);
    EXPECT_FALSE(again->activeSelf());
}

TEST_F(Pools, InstancesRemovedByOthersAreDroppedAndStrangersAreRemoved) {
    pools->reserve(shot, 3);
    EXPECT_EQ(pools->idleCount(shot), 3u);
    // Destroyed through the world, behind the pool's back. The pool must notice and shrink from 3
    // to 2, or it could later hand out a dead object.
    world.destroy(pools->take(shot, {}));
    frames(1);
    EXPECT_EQ(pools->size(shot), 2u);
    EXPECT_NE(pools->take(shot, {}), nullptr);

    GameObject* stranger = world.createObject("NotPooled");
    pools->give(*stranger);
    frames(1);
    EXPECT_EQ(world.find("NotPooled"), nullptr);
}

TEST_F(Pools, AnInstanceUnderARemovedObjectGoesBackToItsPool) {
    pools->reserve(shot, 2);
    GameObject* parent = world.createObject("Monster");
    GameObject* child = world.createObject("Hit", parent);
    // Placed two levels below the object that is removed, so the rescue has to look deeper than
    // direct children.
    GameObject* blood = pools->take(shot, {}, child);
    pools->give(*blood, 1); // still showing when its monster goes
    world.destroy(parent);
    frames(1);
    EXPECT_EQ(world.find("Monster"), nullptr);
    EXPECT_EQ(pools->size(shot), 2u) << "not lost with the monster";
    EXPECT_EQ(pools->idleCount(shot), 2u);
    EXPECT_FALSE(blood->activeSelf());
    // It has been taken out of the monster's tree, so it outlives it.
    EXPECT_EQ(blood->parent(), nullptr);
    frames(60); // the old delayed give finds it idle and leaves it
    EXPECT_EQ(pools->idleCount(shot), 2u);
}

TEST_F(Pools, AnObjectCanPutItselfBackAfterAWhile) {
    const TemplateRef spark{"Spark"};
    GameObject* s = pool::take(spark, {});
    // Spark's 0.5 s is 30 frames. The checks fall at 29 and 31, which leaves a frame of room for
    // rounding on either side.
    frames(29);
    EXPECT_TRUE(s->activeSelf());
    frames(2);
    EXPECT_FALSE(s->activeSelf());
    // The same object comes back, so it went to its pool and was not destroyed.
    EXPECT_EQ(pool::take(spark, {}), s);
}

TEST_F(Pools, AVolleyFromAWarmedPoolAllocatesNothing) {
    pools->reserve(shot, 4);
    // Takes all four, asks for each back after 0.1 s, about 6 frames, and runs 10, so the pool is
    // full again when the volley ends.
    auto volley = [&] {
        for (int i = 0; i < 4; ++i)
            pools->give(*pools->take(shot, {static_cast<float>(i), 1, 0}), 0.1f);
        frames(10);
    };
    volley(); // the first use settles the world's own lists
    const long before = test::allocationCount();
    volley();
    EXPECT_EQ(test::allocationCount(), before);
    // Still four, so neither volley had to make another instance.
    EXPECT_EQ(pools->size(shot), 4u);
}

TEST_F(Pools, WithoutPoolsTakingInstantiatesAndGivingRemoves) {
    // This world has no ObjectPools system, so pool::take and pool::give have to fall back on the
    // loader and the world.
    World bare;
    SceneLoader loader(bare, catalog_);
    setCurrentSceneLoader(&loader);
    GameObject* o = pool::take(shot, {3, 0, 0});
    ASSERT_NE(o, nullptr);
    pool::give(*o, 0.5f);
    // 31 frames pass the half second, after which the object is gone and not merely hidden.
    for (int i = 0; i < 31; ++i)
        bare.tick();
    EXPECT_EQ(bare.find("Shot"), nullptr);
    // The local loader is destroyed at the end of the test, so the fixture's must be the current
    // one again first.
    setCurrentSceneLoader(&loader_);
}

} // namespace
} // namespace gb
