#include "platform/physics/Physics.h"

#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

namespace gb {
namespace {

class HitCounter : public Component {
    GB_COMPONENT(HitCounter)
public:
    int enters = 0, exits = 0;
    std::vector<std::string> victims;
    void onTriggerEnter(Collider2D& other) override {
        ++enters;
        victims.push_back(other.gameObject().name());
    }
    void onTriggerExit(Collider2D&) override { ++exits; }
};

struct PhysicsFixture : ::testing::Test {
    World world;
    PhysicsSystem* physics = world.addSystem(std::make_unique<PhysicsSystem>(world));
    TweenSystem* tweens = world.addSystem(std::make_unique<TweenSystem>());
    int player = 1, enemy = 2, ground = 3;

    PhysicsFixture() {
        world.layers().set(player, "Player");
        world.layers().set(enemy, "Enemy");
        world.layers().set(ground, "Ground");
        physics->setGravity({0, 0});
    }
    GameObject* body(const char* name, Vec2 at, int layer, Vec2 size = {1, 1}) {
        GameObject* o = world.createObject(name);
        o->setLayer(layer);
        o->setPosition({at, 0});
        o->addComponent<Rigidbody2D>();
        o->addComponent<BoxCollider2D>()->size = size;
        return o;
    }
    // A hit box: a trigger child of an attacker body.
    GameObject* hitBox(GameObject* owner, Vec2 local, Vec2 size) {
        GameObject* box = world.createObject("box", owner);
        box->setLocalPosition({local, 0});
        box->setLayer(owner->layer());
        auto* c = box->addComponent<BoxCollider2D>();
        c->isTrigger = true;
        c->size = size;
        box->addComponent<HitCounter>();
        return box;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.tick();
    }
};

TEST_F(PhysicsFixture, TriggerBeginsOncePerOverlapAndAgainAfterReentryOrReenable) {
    GameObject* hero = body("hero", {0, 0}, player);
    GameObject* box = hitBox(hero, {0.5f, 0}, {3, 1});
    auto* counter = box->getComponent<HitCounter>();
    body("enemyA", {1.2f, 0}, enemy);
    body("enemyB", {1.2f, 0.3f}, enemy);

    frames(10);
    EXPECT_EQ(counter->enters, 2); // both victims, once each, in the same step
    // Turning the attacker mirrors the box; an overlap that goes on must not count again.
    hero->setLocalScale({-1, 1, 1});
    frames(5);
    hero->setLocalScale({1, 1, 1});
    frames(5);
    EXPECT_EQ(counter->enters, 2);

    box->setActive(false);
    frames(3);
    box->setActive(true);
    frames(3);
    EXPECT_EQ(counter->enters, 4);

    // Leave and come back.
    hero->setPosition({-10, 0, 0});
    frames(3);
    hero->setPosition({0, 0, 0});
    frames(3);
    EXPECT_EQ(counter->enters, 6) << ::testing::PrintToString(counter->victims) << " exits "
                                  << counter->exits;
}

TEST_F(PhysicsFixture, LinecastsSeeOnlyTheirLayers) {
    body("wall", {2, 0}, ground);
    body("hero", {4, 0}, player);
    frames(2);
    const auto mask = 1u << player;
    RaycastHit2D hit = physics->linecast({0, 0}, {6, 0}, mask);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "hero");
    EXPECT_NEAR(hit.point.x, 3.5f, 1e-3);
    EXPECT_FALSE(physics->linecast({0, 0}, {3, 0}, mask)); // stops short of the hero
    EXPECT_FALSE(physics->linecast({0, 0}, {6, 0}, 1u << enemy));
    // Starting inside the target counts.
    EXPECT_TRUE(physics->linecast({4, 0}, {5, 0}, mask));
    EXPECT_TRUE(physics->overlapCircle({2.6f, 0}, 0.2f, 1u << ground));
    EXPECT_FALSE(physics->overlapCircle({2.6f, 0}, 0.2f, 1u << player));
}

TEST_F(PhysicsFixture, MovingAnObjectMovesItsBodyAndGravityMovesTheObject) {
    physics->setGravity({0, -10});
    GameObject* o = body("o", {0, 5}, enemy);
    frames(30);
    EXPECT_LT(o->position().y, 4.f);
    o->setPosition({20, 0, 0});
    frames(1);
    EXPECT_NEAR(o->position().x, 20.f, 1e-4);
    // An impulse is a change of velocity of impulse / mass.
    auto* rb = o->getComponent<Rigidbody2D>();
    rb->mass = 2;
    frames(1);
    const float vy = rb->velocity().y;
    rb->addImpulse({0, 9});
    EXPECT_NEAR(rb->velocity().y - vy, 4.5f, 1e-3);
    // One held for the next step leaves the velocity alone until then.
    frames(1);
    const float before = rb->velocity().y;
    rb->addImpulseAtNextStep({0, 9});
    EXPECT_EQ(rb->velocity().y, before);
    frames(1);
    EXPECT_NEAR(rb->velocity().y - before, 4.5f - 10 * 0.02f, 1e-3);
}

TEST_F(PhysicsFixture, CollisionMatrixKeepsIgnoredLayersApart) {
    physics->setIgnore(enemy, enemy);
    GameObject* a = body("a", {0, 0}, enemy);
    auto* ca = a->getComponent<BoxCollider2D>();
    ca->isTrigger = true;
    auto* counter = a->addComponent<HitCounter>();
    body("b", {0.2f, 0}, enemy);
    body("c", {0.2f, 0}, player);
    frames(3);
    EXPECT_EQ(counter->victims, (std::vector<std::string>{"c"}));
}

TEST_F(PhysicsFixture, TweenOfADestroyedObjectDiesQuietly) {
    GameObject* o = world.createObject("mover");
    bool completed = false;
    tween::moveTo(*o, {5, 0, 0}, 1).onComplete([&] { completed = true; });
    frames(10);
    EXPECT_GT(o->position().x, 0.f);
    world.destroy(o);
    frames(100);
    EXPECT_FALSE(completed);
    EXPECT_EQ(tweens->activeCount(), 0u);
}

TEST_F(PhysicsFixture, TweensEaseRunOnGameTimeOrRealTime) {
    GameObject* a = world.createObject("a");
    GameObject* b = world.createObject("b");
    bool done = false;
    tween::moveX(*a, 10, 1).ease(Ease::Linear).onComplete([&] { done = true; });
    tween::moveX(*b, 10, 1).ease(Ease::Linear).realtime();
    world.setTimeScale(0);
    frames(30);
    EXPECT_EQ(a->position().x, 0.f);
    EXPECT_NEAR(b->position().x, 5.f, 0.2f);
    world.setTimeScale(1);
    frames(61);
    EXPECT_TRUE(done);
    EXPECT_EQ(a->position().x, 10.f);
}

} // namespace
} // namespace gb
