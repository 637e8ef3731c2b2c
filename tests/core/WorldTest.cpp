/*
 * Checks the World's object tree from the outside: life cycle calls, frame passes, look-ups and
 * messages, scene changes, transforms and finding components by interface. Small components write
 * each call they receive into a log that the test owns, and the test compares the whole log, so a
 * missing, extra or misplaced call shows. Each test builds its own World. Changes that are
 * delayed, such as removals and scene loads, are checked after a counted number of ticks.
 */
#include "platform/core/World.h"

#include <gtest/gtest.h>

namespace gb {
namespace {

class Life : public Component {
    GB_COMPONENT(Life)
public:
    std::vector<std::string>* log = nullptr;
    void note(const std::string& s) {
        // The log may be left unset: other tests use this component just as something to find or
        // as one that takes part in no pass.
        if (log) log->push_back(gameObject().name() + ":" + s);
    }
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

TEST(World, LifeCycleFollowsShowHideAndRemoval) {
    World world;
    std::vector<std::string> log;
    GameObject* parent = world.createObject("p");
    GameObject* child = world.createObject("c", parent);
    // The batch holds the life cycle calls back, so both log pointers are in place when the first
    // awake comes.
    world.beginBatch();
    parent->addComponent<Life>()->log = &log;
    child->addComponent<Life>()->log = &log;
    EXPECT_TRUE(log.empty()); // a batch waits until the tree is complete
    world.endBatch();
    world.tick();
    EXPECT_EQ(log,
              (std::vector<std::string>{"p:awake", "p:enable", "c:awake", "c:enable", "p:start", "c:start"}));
    log.clear();
    parent->setActive(false);
    child->setActive(false); // already hidden through its parent: nothing more
    parent->setActive(true);
    // The child was switched off itself while the parent was hidden, so showing the parent brings
    // back the parent alone. There is no second start.
    EXPECT_EQ(log, (std::vector<std::string>{"p:disable", "c:disable", "p:enable"}));
    log.clear();
    // Half a second is 30 ticks: 29 pass with nothing logged, and the next one removes the tree.
    world.destroy(parent, 0.5f);
    for (int i = 0; i < 29; ++i)
        world.tick();
    EXPECT_TRUE(log.empty());
    world.tick();
    // The child was still inactive, so it gets destroy without a disable before it.
    EXPECT_EQ(log, (std::vector<std::string>{"p:disable", "p:destroy", "c:destroy"}));
    EXPECT_TRUE(world.roots().empty());
}

// Frame passes: each call is logged as "object:pass".
class Passes : public Component {
public:
    std::string_view typeName() const override { return "Passes"; } // no GB_COMPONENT: every pass
    std::vector<std::string>* log = nullptr;
    // Unlike Life, this one does not check the log, so it must be set before the object's first
    // pass.
    void note(const char* pass) { log->push_back(gameObject().name() + ":" + pass); }
    void update() override { note("update"); }
    void fixedUpdate() override { note("fixed"); }
    void lateUpdate() override { note("late"); }
};
class InheritedPasses : public Passes { // all three, declared by its base
    GB_COMPONENT(InheritedPasses)
};
class LateOnly : public Component {
    GB_COMPONENT(LateOnly)
public:
    std::vector<std::string>* log = nullptr;

private:
    // The world has to notice the override even though it cannot be named from outside the class.
    void lateUpdate() override { log->push_back("late:late"); } // private, still an override
};
class UpdateThatAdds : public Component {
    GB_COMPONENT(UpdateThatAdds)
public:
    std::vector<std::string>* log = nullptr;
    void update() override {
        log->push_back("adder:update");
        if (added_) return;
        // Set before the object is made, so only the first update adds one and the log stays
        // finite.
        added_ = true;
        GameObject* o = gameObject().world().createObject("new");
        o->addComponent<InheritedPasses>()->log = log;
    }

private:
    bool added_ = false;
};

TEST(World, EachPassCallsTheComponentsThatTakePartInItInTheOrderTheyCame) {
    World world;
    std::vector<std::string> log;
    world.createObject("a")->addComponent<InheritedPasses>()->log = &log;
    // Life overrides none of the frame passes, so this object must not disturb the order of the
    // others.
    world.createObject("quiet")->addComponent<Life>();
    world.createObject("late")->addComponent<LateOnly>()->log = &log;
    world.createObject("adder")->addComponent<UpdateThatAdds>()->log = &log;
    world.createObject("plain")->addComponent<Passes>()->log = &log;
    world.tick(); // no physics step yet; what is added during a pass waits for the next frame
    // "new" is missing from the late pass too, although it was added during the update pass of the
    // same frame.
    EXPECT_EQ(log, (std::vector<std::string>{"a:update", "adder:update", "plain:update", "a:late",
                                             "late:late", "plain:late"}));
    log.clear();
    world.tick(); // one physics step
    // The physics pass comes before the update pass, and the late pass after it. "new" is last in
    // each because it was added last.
    EXPECT_EQ(log, (std::vector<std::string>{"a:fixed", "plain:fixed", "new:fixed", "a:update",
                                             "adder:update", "plain:update", "new:update", "a:late",
                                             "late:late", "plain:late", "new:late"}));
}

TEST(World, FindingAndMessages) {
    World world;
    GameObject* a = world.createObject("a");
    GameObject* hero = world.createObject("Hero", a);
    hero->setTag("Player");
    GameObject* hidden = world.createObject("Hidden");
    hidden->setTag("Player");
    // Carries the same tag as the hero but is inactive, so finding by tag or by name must pass
    // over it.
    hidden->setActive(false);
    auto* life = hero->addComponent<Life>();
    std::vector<std::string> log;
    life->log = &log;
    int jumps = 0;
    life->onMessage("Jump", [&] { ++jumps; });
    EXPECT_EQ(world.findWithTag("Player"), hero);
    EXPECT_EQ(world.findObjectOfType<Life>(), life);
    EXPECT_EQ(world.findPath("a/Hero"), hero);
    EXPECT_EQ(world.find("Hidden"), nullptr);
    EXPECT_TRUE(hero->sendMessage("Jump"));
    // The result tells whether a handler took the message.
    EXPECT_FALSE(hero->sendMessage("Fly"));
    EXPECT_EQ(jumps, 1);
    ObjectRef ref(hero);
    world.destroy(hero);
    EXPECT_FALSE(ref); // removed objects read as empty at once
    world.tick();
    // The reference reads empty at once, while the parent's list of children is checked only after
    // the next tick.
    EXPECT_EQ(a->childCount(), 0u);
}

TEST(World, SceneLoadsKeepMarkedObjectsAndShowALoadingObject) {
    World world;
    std::vector<std::string> built;
    // The builder makes one object named after the scene, so a look-up by name shows which scene's
    // objects are there.
    world.setSceneBuilder([&](World& w, const std::string& s) {
        built.push_back(s);
        w.createObject("thing of " + s);
        return true;
    });
    world.setLoadingScreenBuilder([](World& w) { return w.createObject("Loading"); });
    world.loadSceneNow("0");
    // Belongs to no scene builder and is marked to stay, so it must survive the change to scene
    // "1".
    world.createObject("Music")->setKeepAlive(true);
    world.loadScene("1", true);
    world.tick();
    EXPECT_NE(world.find("Loading"), nullptr);
    // After one tick the loading object is up and the old scene is still in place. The swap comes
    // within the next five ticks.
    EXPECT_NE(world.find("thing of 0"), nullptr);
    for (int i = 0; i < 5; ++i)
        world.tick();
    EXPECT_EQ(world.find("thing of 0"), nullptr);
    EXPECT_NE(world.find("thing of 1"), nullptr);
    EXPECT_NE(world.find("Music"), nullptr);
    EXPECT_EQ(world.find("Loading"), nullptr);
    EXPECT_EQ(world.sceneName(), "1");
}

TEST(World, TransformsComposeThroughParents) {
    World world;
    GameObject* p = world.createObject("p");
    p->setPosition({10, 0, 0});
    p->setLocalScale({-1, 1, 1});
    GameObject* c = world.createObject("c", p);
    c->setLocalPosition({2, 1, 0});
    // The parent's x scale of -1 turns the local 2 into -2, so x is 10 - 2 = 8.
    EXPECT_EQ(c->position(), (Vec3{8, 1, 0})); // mirrors with its owner
    c->setPosition({0, 0, 0});
    // Setting a world position solves for the local one: (0 - 10) / -1 = 10.
    EXPECT_EQ(c->localPosition(), (Vec3{10, 0, 0}));
    c->setParent(nullptr);
    EXPECT_EQ(c->position(), (Vec3{0, 0, 0}));
    // Detaching keeps the object where it was and as it looked, so the parent's mirroring moves
    // into its own scale.
    EXPECT_EQ(c->localScale().x, -1.f);
}

struct Named {
    virtual ~Named() = default;
    virtual int id() const = 0;
};
// The interface before the component: its part lies apart from the Component part.
class First : public Named, public Component {
    GB_COMPONENT(First)
public:
    int id() const override { return 1; }
};
class Second : public Component, public Named {
    GB_COMPONENT(Second)
public:
    int id() const override { return 2; }
};
class Plain : public Component {
    GB_COMPONENT(Plain)
};

// Finding by an interface, class after class (each class's cast is remembered).
TEST(World, ComponentsAreFoundByInterfaceWhateverTheirLayout) {
    World world;
    for (int round = 0; round < 2; ++round) {
        GameObject* a = world.createObject("a");
        // Has no Named part and comes first, so the search must go past it to reach First.
        a->addComponent<Plain>();
        a->addComponent<First>();
        GameObject* b = world.createObject("b");
        b->addComponent<Second>();
        ASSERT_TRUE(a->getComponent<Named>());
        EXPECT_EQ(a->getComponent<Named>()->id(), 1);
        EXPECT_EQ(b->getComponent<Named>()->id(), 2);
        EXPECT_EQ(b->getComponent<First>(), nullptr);
        std::vector<Named*> all;
        // The vector's element type says what to look for.
        world.findObjectsOfType(all);
        // Objects of earlier rounds stay in the world, so the count is 2 after the first round and
        // 4 after the second.
        EXPECT_EQ(all.size(), 2u * (round + 1));
    }
}

// World values are kept between changes: each one read after a change above follows it.
TEST(World, WorldValuesFollowEveryChangeAboveThem) {
    World world;
    GameObject* top = world.createObject("top");
    GameObject* mid = world.createObject("mid", top);
    GameObject* leaf = world.createObject("leaf", mid);
    leaf->setLocalPosition({1, 0, 0.5f});
    // Reading here makes the world compute and keep the value, which the changes below must then
    // make stale.
    EXPECT_EQ(leaf->position(), (Vec3{1, 0, 0.5f}));
    top->setPosition({5, 2, 1});
    EXPECT_EQ(leaf->position(), (Vec3{6, 2, 1.5f}));
    mid->setLocalScale({-2, 1, 1});
    // The local x of 1 becomes -2 under the scale of -2, so x is 5 - 2 = 3. The z values only add
    // up.
    EXPECT_EQ(leaf->position(), (Vec3{3, 2, 1.5f}));
    EXPECT_EQ(leaf->lossyScale(), (Vec2{-2, 1}));
    top->setLocalRotation(90);
    // A quarter turn takes the offset (-2, 0) to (0, -2), so the leaf goes from (3, 2) to (5, 0).
    EXPECT_NEAR(leaf->position().x, 5, 1e-5);
    EXPECT_NEAR(leaf->position().y, 0, 1e-5);
    EXPECT_EQ(leaf->rotation(), 90);
    top->setLocalRotation(0);
    GameObject* other = world.createObject("other");
    other->setPosition({-10, 0, 0});
    // With false the local values stay as they are and the world place changes: -10 - 2 = -12. The
    // height the old parent gave is gone as well.
    mid->setParent(other, false);
    EXPECT_EQ(leaf->position(), (Vec3{-12, 0, 0.5f}));
    other->translate({1, 1, 0});
    EXPECT_EQ(leaf->position(), (Vec3{-11, 1, 0.5f}));
    // The former parent must not move with the new one.
    EXPECT_EQ(top->position(), (Vec3{5, 2, 1}));
}

} // namespace
} // namespace gb
