/*
 * Runs a World with a physics and a tween system frame by frame and checks what game code can
 * observe: trigger callbacks, line and circle queries, body motion, tweens, and the handling of
 * sizes, masses and motions out of range. Most tests build objects through the fixture's helpers,
 * tick the world, then ask the physics system or a component. A collider or transform edited in
 * mid-test gets at least one more frame before it is queried. Gravity is zero unless a test sets
 * it, so placed bodies stay put and expected positions follow from box sizes alone.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Fields.h"
#include "platform/tween/Tween.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>

namespace gb {
namespace {

// Totals run for the life of the component and are not reset, so tests compare cumulative counts.
// The names are kept in order of arrival, repeats included, so a wrong count can be traced to the
// object that was counted twice.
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

// Answers contacts through a base class it does not name itself.
class InheritedCounter : public HitCounter {
    GB_COMPONENT(InheritedCounter)
};

struct PhysicsFixture : ::testing::Test {
    // Must stay the first member: the initializers of physics and tweens call addSystem on it, and
    // members are initialized in the order they are declared.
    World world;
    PhysicsSystem* physics = world.addSystem(std::make_unique<PhysicsSystem>(world));
    TweenSystem* tweens = world.addSystem(std::make_unique<TweenSystem>());
    // Layer indices, not masks. Queries take 1u << layer, so player (1) becomes bit value 2, enemy
    // (2) becomes 4 and ground (3) becomes 8.
    int player = 1, enemy = 2, ground = 3;

    PhysicsFixture() {
        world.layers().set(player, "Player");
        world.layers().set(enemy, "Enemy");
        world.layers().set(ground, "Ground");
        physics->setGravity({0, 0});
    }
    // The box is centred on the object, so the default size at x = 4 spans 3.5 to 4.5. Most
    // expected hit points below come from this arithmetic.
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
        // As a child without a Rigidbody2D of its own, the box follows its owner's position and
        // scale; a negative owner scale flips it to the other side. The layer is copied once, at
        // this call.
        GameObject* box = world.createObject("box", owner);
        box->setLocalPosition({local, 0});
        box->setLayer(owner->layer());
        auto* c = box->addComponent<BoxCollider2D>();
        c->isTrigger = true;
        c->size = size;
        box->addComponent<HitCounter>();
        return box;
    }
    // Frames are not physics steps. A frame is about a sixtieth of a second (30 of them bring a
    // one-second tween halfway) while a step is 0.02 s, so some frames run no step. Tests that
    // need exact motion count steps instead.
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.tick();
    }
};

TEST_F(PhysicsFixture, TriggerBeginsOncePerOverlapAndAgainAfterReentryOrReenable) {
    // The box spans x from -1 to 2 and the enemies' left faces are at 0.7, so both overlap it from
    // the start. It also covers the hero's own collider, which the expected count of 2 leaves out.
    GameObject* hero = body("hero", {0, 0}, player);
    GameObject* box = hitBox(hero, {0.5f, 0}, {3, 1});
    auto* counter = box->getComponent<HitCounter>();
    body("enemyA", {1.2f, 0}, enemy);
    body("enemyB", {1.2f, 0.3f}, enemy);

    frames(10);
    EXPECT_EQ(counter->enters, 2); // both victims, once each, in the same step
    // Turning the attacker mirrors the box; an overlap that goes on must not count again.
    hero->setLocalScale({-1, 1, 1});
    // Mirrored, the box spans -2 to 1 and still reaches past the enemies' left faces at 0.7, so
    // the overlap is never broken.
    frames(5);
    hero->setLocalScale({1, 1, 1});
    frames(5);
    EXPECT_EQ(counter->enters, 2);

    // Switching the box off ends both overlaps, so switching it on begins two new ones: 2 + 2 = 4.
    box->setActive(false);
    frames(3);
    box->setActive(true);
    frames(3);
    EXPECT_EQ(counter->enters, 4);

    // Leave and come back.
    hero->setPosition({-10, 0, 0});
    // With the hero at -10 the box spans -11 to -8, clear of both enemies. The frames here let a
    // step see the separation; without them the return could pass for an overlap that never ended.
    frames(3);
    hero->setPosition({0, 0, 0});
    frames(3);
    EXPECT_EQ(counter->enters, 6) << ::testing::PrintToString(counter->victims) << " exits "
                                  << counter->exits;
}

TEST_F(PhysicsFixture, ContactsReachCallbacksOverriddenInABaseClass) {
    GameObject* hero = body("hero", {0, 0}, player);
    GameObject* box = hitBox(hero, {0.5f, 0}, {3, 1});
    // The box now carries two counters, the one hitBox added and this one, and each must hear of
    // the same contact once.
    auto* inherited = box->addComponent<InheritedCounter>();
    body("enemy", {1.2f, 0}, enemy);
    frames(4);
    EXPECT_EQ(inherited->enters, 1);
    EXPECT_EQ(box->getComponent<HitCounter>()->enters, 1);
}

TEST_F(PhysicsFixture, LinecastsSeeOnlyTheirLayers) {
    body("wall", {2, 0}, ground);
    body("hero", {4, 0}, player);
    frames(2);
    const auto mask = 1u << player;
    // The wall at x = 2 lies across the line but is not in the mask, so the hit must be the hero's
    // left face, 4 - 0.5 = 3.5.
    RaycastHit2D hit = physics->linecast({0, 0}, {6, 0}, mask);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "hero");
    EXPECT_NEAR(hit.point.x, 3.5f, 1e-3);
    EXPECT_FALSE(physics->linecast({0, 0}, {3, 0}, mask)); // stops short of the hero
    EXPECT_FALSE(physics->linecast({0, 0}, {6, 0}, 1u << enemy));
    // Starting inside the target counts.
    EXPECT_TRUE(physics->linecast({4, 0}, {5, 0}, mask));
    // The circle reaches left to 2.4 and so touches the wall, whose right face is at 2.5. The next
    // check repeats the same circle with the other layer's bit, so only the mask can make it miss.
    EXPECT_TRUE(physics->overlapCircle({2.6f, 0}, 0.2f, 1u << ground));
    EXPECT_FALSE(physics->overlapCircle({2.6f, 0}, 0.2f, 1u << player));
}

// A layer few colliders are on is tested collider by collider, a crowded one through the broad
// phase: the answers are the same (the nearest on the layer, sensors too, a start inside counts).
TEST_F(PhysicsFixture, LinecastsAnswerAlikeForAFewCollidersOnALayerOrACrowd) {
    for (const int crowd : {0, 30}) {
        // A new world for each pass, so that the player layer holds exactly 2 colliders in the
        // first and 32 in the second.
        World w;
        auto* ph = w.addSystem(std::make_unique<PhysicsSystem>(w));
        ph->setGravity({0, 0});
        auto make = [&](const char* name, Vec2 at, int layer, bool trigger) {
            GameObject* o = w.createObject(name);
            o->setLayer(layer);
            o->setPosition({at, 0});
            auto* c = o->addComponent<BoxCollider2D>();
            c->isTrigger = trigger;
            return o;
        };
        make("far", {8, 0}, player, false);
        make("near", {5, 0}, player, true); // a sensor counts
        make("wall", {3, 0}, ground, false);
        // The fillers stand at x = 20 and beyond, at y = 5, out of reach of the lines below. They
        // change how many colliders the layer has, not the right answers.
        for (int i = 0; i < crowd; ++i)
            make("filler", {20 + static_cast<float>(i), 5}, player, false);
        w.tick();
        w.tick(); // the first physics step
        const auto mask = 1u << player;
        const RaycastHit2D hit = ph->linecast({0, 0}, {10, 0}, mask);
        ASSERT_TRUE(hit) << crowd;
        EXPECT_EQ(hit.collider->gameObject().name(), "near") << crowd;
        // The near box's left face is 5 - 0.5 = 4.5, and 4.5 along a line of length 10 is a
        // fraction of 0.45. The far box was created first, so order of creation must not decide.
        EXPECT_NEAR(hit.point.x, 4.5f, 1e-4) << crowd;
        EXPECT_NEAR(hit.fraction, 0.45f, 1e-5) << crowd;
        const RaycastHit2D back = ph->linecast({10, 0}, {0, 0}, mask);
        ASSERT_TRUE(back) << crowd;
        EXPECT_EQ(back.collider->gameObject().name(), "far") << crowd;
        // The far box spans 7.5 to 8.5, so a start at 8.2 is inside it and the hit lies at the
        // very beginning of the line.
        const RaycastHit2D inside = ph->linecast({8.2f, 0}, {9, 0}, mask);
        ASSERT_TRUE(inside) << crowd;
        EXPECT_EQ(inside.fraction, 0) << crowd;
        EXPECT_FALSE(ph->linecast({0, 0}, {4, 0}, mask)) << crowd; // the wall is on another layer
        EXPECT_FALSE(ph->linecast({0, 1}, {10, 1}, mask)) << crowd;
        // A line of no length, on a layer without colliders, must simply miss.
        EXPECT_FALSE(ph->linecast({5, 0.2f}, {5, 0.2f}, 1u << enemy)) << crowd;
    }
}

TEST_F(PhysicsFixture, MovingAnObjectMovesItsBodyAndGravityMovesTheObject) {
    physics->setGravity({0, -10});
    GameObject* o = body("o", {0, 5}, enemy);
    // About half a second of fall covers 0.5 * 10 * 0.25 = 1.25 units, from 5 to roughly 3.75.
    frames(30);
    EXPECT_LT(o->position().y, 4.f);
    o->setPosition({20, 0, 0});
    frames(1);
    EXPECT_NEAR(o->position().x, 20.f, 1e-4);
    // An impulse is a change of velocity of impulse / mass.
    auto* rb = o->getComponent<Rigidbody2D>();
    rb->mass = 2;
    // Gives the new mass a frame to reach the body before the impulse is divided by it: 9 / 2 =
    // 4.5.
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
    // The step adds the held impulse and its own gravity, 4.5 - 0.2 = 4.3. The sum needs exactly
    // one step in that last frame, so adding or removing frames earlier in the test can upset it.
    EXPECT_NEAR(rb->velocity().y - before, 4.5f - 10 * 0.02f, 1e-3);
}

TEST_F(PhysicsFixture, AWalkCarriesItsBodyItsSpeedEveryStepAndStopsWhereItStands) {
    physics->setGravity({0, -10});
    GameObject* floor = world.createObject("floor");
    floor->setLayer(ground);
    // One unit thick and centred at -0.5, the floor has its top at y = 0, where the walker's box,
    // centred at 0.5, rests.
    floor->setPosition({0, -0.5f, 0});
    floor->addComponent<BoxCollider2D>()->size = {100, 1};
    GameObject* o = body("walker", {0, 0.5f}, enemy);
    frames(10); // resting on the floor, where friction would hold a slide back
    auto* rb = o->getComponent<Rigidbody2D>();
    const float x0 = o->position().x;
    // Distance is checked against the steps really run, since 40 frames hold fewer than 40 steps.
    // For example, 33 steps at -3 give -3 * 0.02 * 33 = -1.98.
    const std::uint64_t steps0 = physics->timing().steps;
    rb->walk(-3);
    frames(40);
    const auto steps = static_cast<float>(physics->timing().steps - steps0);
    EXPECT_NEAR(o->position().x - x0, -3 * GameTime::kFixedStep * steps, 1e-4);
    rb->stopWalking();
    const float stop = o->position().x;
    frames(10);
    // Exact equality on purpose: stopping must leave no remaining slide, however small.
    EXPECT_EQ(o->position().x, stop);
    EXPECT_FALSE(rb->walking());
}

// Linecasts test the colliders of a layer one by one where they are few: each must be seen where
// its body has walked to and as its shape is now.
TEST_F(PhysicsFixture, LinecastsSeeACollidersShapeAsItIsNow) {
    GameObject* mover = body("mover", {0, 0}, player);
    GameObject* post = world.createObject("post"); // no body: a static collider
    post->setLayer(ground);
    post->setPosition({0, 5, 0});
    auto* postBox = post->addComponent<BoxCollider2D>();
    frames(2);
    auto* rb = mover->getComponent<Rigidbody2D>();
    rb->walk(3);
    frames(30);
    rb->stopWalking();
    const float x = mover->position().x;
    // The body must have clearly left its starting place, or a query using the old position could
    // still pass.
    ASSERT_GT(x, 1.f);
    auto* box = mover->getComponent<BoxCollider2D>();
    // In the mirrored case the offset flips too: the centre moves to -1 and the left face to -1.5.
    // Turned by 90 degrees, the 3 by 1 box is only 1 wide, hence -0.5.
    const struct {
        Vec2 size, offset;
        float scaleX, rotation;
        float leftFace; // where a line from the left meets it, from its object
    } cases[] = {
        {{1, 1}, {0, 0}, 1, 0, -0.5f},  {{3, 1}, {0, 0}, 1, 0, -1.5f},  {{1, 1}, {1, 0}, 1, 0, 0.5f},
        {{1, 1}, {1, 0}, -1, 0, -1.5f}, {{3, 1}, {0, 0}, 1, 90, -0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.leftFace);
        // The same collider is edited from case to case, so a shape left over from the previous
        // case would show up as a wrong face.
        box->size = c.size;
        box->offset = c.offset;
        mover->setLocalScale({c.scaleX, 1, 1});
        mover->setLocalRotation(c.rotation);
        frames(2);
        const RaycastHit2D hit = physics->linecast({-10, 0}, {10, 0}, 1u << player);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit.point.x, x + c.leftFace, 1e-3);
    }
    // A static collider grown where a line meets only its new part.
    EXPECT_FALSE(physics->linecast({-10, 5}, {-1, 5}, 1u << ground));
    // Grown from 1 to 4 wide, the box's left face moves from -0.5 to -2, and the line that ends at
    // -1 now meets it.
    postBox->size = {4, 1};
    frames(2);
    const RaycastHit2D grown = physics->linecast({-10, 5}, {-1, 5}, 1u << ground);
    ASSERT_TRUE(grown);
    EXPECT_NEAR(grown.point.x, -2, 1e-3);
}

TEST_F(PhysicsFixture, AnImpulseGivenAsTheBodyIsMadeDividesByItsOwnMass) {
    // A shot is pushed in the frame it is spawned (or shown again from a
    // pool), before any step has run.
    GameObject* o = world.createObject("shot");
    o->setLayer(enemy);
    // Inactive while it is put together, so the mass is already set when the object goes live. The
    // impulse then gives 20 / 4 = 5 with no frame in between.
    o->setActive(false);
    auto* rb = o->addComponent<Rigidbody2D>();
    rb->mass = 4;
    o->addComponent<CircleCollider2D>()->isTrigger = true;
    o->setActive(true);
    rb->addImpulse({20, 0});
    EXPECT_NEAR(rb->velocity().x, 5, 1e-4);
    frames(3);
    EXPECT_NEAR(rb->velocity().x, 5, 1e-4) << "the fixture's own density changes nothing";
}

TEST_F(PhysicsFixture, CollisionMatrixKeepsIgnoredLayersApart) {
    physics->setIgnore(enemy, enemy);
    GameObject* a = body("a", {0, 0}, enemy);
    auto* ca = a->getComponent<BoxCollider2D>();
    ca->isTrigger = true;
    auto* counter = a->addComponent<HitCounter>();
    // b and c stand on the same spot and differ only in layer, so c alone in the list shows that
    // the ignored pair was filtered. The exact match also rules out a second enter for c.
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
    // Well past the tween's one-second duration, so a tween that outlived its object would have
    // finished and called back by now.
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
    // Object a made no progress while time stood still and needs its whole second; the extra frame
    // leaves room for rounding. It must then sit at exactly 10, not close to it.
    frames(61);
    EXPECT_TRUE(done);
    EXPECT_EQ(a->position().x, 10.f);
}

TEST_F(PhysicsFixture, SizesAndMassesThePhysicsCannotTakeAreLoadProblems) {
    struct Case {
        const char* component;
        const char* problem; // "" when the size is fine
    };
    const Case cases[] = {
        {R"({"type": "BoxCollider2D", "size": [0.8, 2]})", ""},
        {R"({"type": "BoxCollider2D", "size": [-1, 106]})", ""}, // a mirrored box works
        {R"({"type": "BoxCollider2D", "size": [0, 0]})",
         "/c/size: each side must be from 0.01 to 10000 units, is [0, 0]"},
        {R"({"type": "BoxCollider2D", "size": [0, 1]})",
         "/c/size: each side must be from 0.01 to 10000 units, is [0, 1]"},
        {R"({"type": "BoxCollider2D", "size": [1e-6, 1e-6]})",
         "/c/size: each side must be from 0.01 to 10000 units, is [1e-06, 1e-06]"},
        {R"({"type": "BoxCollider2D", "size": [1e30, 1e30]})",
         "/c/size: each side must be from 0.01 to 10000 units, is [1e+30, 1e+30]"},
        {R"({"type": "CircleCollider2D", "radius": 0.3})", ""},
        {R"({"type": "CircleCollider2D", "radius": 0})",
         "/c/radius: must be above 0 and at most 10000 units, is 0"},
        {R"({"type": "CircleCollider2D", "radius": 1e30})",
         "/c/radius: must be above 0 and at most 10000 units, is 1e+30"},
        {R"({"type": "Rigidbody2D", "mass": 0.83, "gravityScale": -2, "linearDrag": 3})", ""},
        {R"({"type": "Rigidbody2D", "mass": 3e38})", "/c/mass: must be above 0 and at most 1e+06, is 3e+38"},
        {R"({"type": "Rigidbody2D", "mass": 0})", "/c/mass: must be above 0 and at most 1e+06, is 0"},
        {R"({"type": "Rigidbody2D", "gravityScale": 1e30})",
         "/c/gravityScale: must be from -1000 to 1000, is 1e+30"},
        {R"({"type": "Rigidbody2D", "linearDrag": -1})", "/c/linearDrag: must be from 0 to 1e+06, is -1"},
    };
    for (const Case& c : cases) {
        std::vector<LoadProblem> problems;
        LoadContext ctx("t.json", problems);
        const auto j = nlohmann::json::parse(c.component);
        GameObject* o = world.createObject("o");
        std::unique_ptr<Component> collider;
        if (j["type"] == "BoxCollider2D")
            collider = std::make_unique<BoxCollider2D>();
        else if (j["type"] == "CircleCollider2D")
            collider = std::make_unique<CircleCollider2D>();
        else
            collider = std::make_unique<Rigidbody2D>();
        // The component is filled on its own and never added to the object. The "/c" given here is
        // the path that starts each expected problem.
        Fields f(j, ctx, "/c", *o);
        collider->fields(f);
        if (*c.problem) {
            // Two bad sides still make one problem, as the [0, 0] case shows. The assert also
            // stops the test before problems[0] is read from an empty list.
            ASSERT_EQ(problems.size(), 1u) << c.component;
            EXPECT_EQ(problems[0].format(), std::string("t.json: ") + c.problem);
        } else {
            // Reading front() here is sound because the message is only built when the expectation
            // fails, that is, when the list has an entry.
            EXPECT_TRUE(problems.empty()) << c.component << ": " << problems.front().format();
        }
    }
}

// A collider squeezed to nothing (by its size or its object's scale) or blown
// past the physics' range steps without a fixture, and gets one back once it
// is sound.
TEST_F(PhysicsFixture, AShapeThePhysicsCannotTakeGetsNoFixtureUntilItIsSound) {
    // Sizes set from code do not pass through the field loading that reports bad values, so the
    // step itself has to cope with them. Objects stand 3 units apart so that each probe of radius
    // 0.2 can only meet its own.
    GameObject* flat = body("flat", {0, 0}, enemy, {0, 1});
    GameObject* tiny = body("tiny", {3, 0}, enemy, {1e-6f, 1e-6f});
    GameObject* huge = body("huge", {6, 0}, enemy, {1e30f, 1e30f});
    // Its box keeps the usual size; only the object's scale makes it vanish.
    GameObject* squashed = body("squashed", {9, 0}, enemy);
    squashed->setLocalScale({0, 0, 1});
    GameObject* far = world.createObject("far");
    far->setPosition({12, 0, 0});
    far->setLayer(enemy);
    far->addComponent<CircleCollider2D>()->radius = 1e30f;
    frames(5);
    const std::uint32_t enemies = 1u << enemy;
    for (float x : {0.f, 3.f, 6.f, 9.f, 12.f})
        EXPECT_FALSE(physics->overlapCircle({x, 0}, 0.2f, enemies)) << x;

    flat->getComponent<BoxCollider2D>()->size = {1, 1};
    tiny->getComponent<BoxCollider2D>()->size = {1, 1};
    huge->getComponent<BoxCollider2D>()->size = {1, 1};
    squashed->setLocalScale({1, 1, 1});
    far->getComponent<CircleCollider2D>()->radius = 0.5f;
    frames(2);
    for (float x : {0.f, 3.f, 6.f, 9.f, 12.f})
        EXPECT_TRUE(physics->overlapCircle({x, 0}, 0.2f, enemies)) << x;
}

// Motions past what the physics' sums can hold, and rays it cannot give a
// direction, are refused instead of reaching its assertions.
TEST_F(PhysicsFixture, MotionsAndRaysThePhysicsCannotTakeAreRefused) {
    GameObject* heavy = body("heavy", {0, 0}, enemy);
    // Each value fits in a float, but mass times gravity times scale goes far beyond the largest
    // one, about 3.4e38.
    heavy->getComponent<Rigidbody2D>()->mass = 3e38f;
    heavy->getComponent<Rigidbody2D>()->gravityScale = 1e30f;
    physics->setGravity({0, -9.81f});
    GameObject* pushed = body("pushed", {5, 0}, enemy);
    frames(2);
    auto* rb = pushed->getComponent<Rigidbody2D>();
    rb->addImpulse({std::numeric_limits<float>::infinity(), 0});
    rb->addForce({0, std::nanf("")});
    // Both components are finite, yet the squared length of this velocity overflows a float.
    rb->setVelocity({3e38f, 3e38f});
    frames(5);
    EXPECT_TRUE(std::isfinite(heavy->position().y));
    EXPECT_TRUE(std::isfinite(pushed->position().x));

    const std::uint32_t enemies = 1u << enemy;
    const float nan = std::nanf("");
    EXPECT_FALSE(physics->linecast({nan, 0}, {5, 0}, enemies));
    EXPECT_FALSE(physics->linecast({20, 0}, {20, 1e-30f}, enemies)); // no length once squared
    EXPECT_FALSE(physics->linecast({20, 0}, {3e38f, 0}, enemies));
    EXPECT_FALSE(physics->overlapCircle({nan, nan}, 1, enemies));
    EXPECT_FALSE(physics->overlapCircle({0, 0}, std::numeric_limits<float>::infinity(), enemies));
    // A sound line on the same layer still hits, so the refusals above are not just queries that
    // find nothing. It is cast at the body's present height because gravity is on.
    EXPECT_TRUE(physics->linecast({-3, heavy->position().y}, {3, heavy->position().y}, enemies));
}

} // namespace
} // namespace gb
