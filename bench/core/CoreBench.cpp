// Engine figures: our physics step against raw Box2D on the same scene, and
// a frame of many live routines and tweens.

#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tween.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

namespace {

// Builds every scene untimed, then times one call per iteration. The two physics benchmarks lay
// out the same boxes and ground, once with direct Box2D calls and once with engine components, so
// a change to one layout has to be made in the other too. The last benchmark shares nothing with
// them.
constexpr int kBodies = 60;

// 60 boxes resting and jostling on a ground strip.
void BM_RawBox2DStep(benchmark::State& state) {
    b2World w(b2Vec2(0, -9.81f));
    // Resting boxes would otherwise fall asleep, and later steps would time an almost idle world.
    w.SetAllowSleeping(false);
    b2BodyDef gd;
    b2Body* ground = w.CreateBody(&gd);
    b2PolygonShape gs;
    // SetAsBox takes half extents: this is 200 x 1 with its top at y = 0, like the engine's full
    // size {200, 1} centred at -0.5.
    gs.SetAsBox(100, 0.5f, b2Vec2(0, -0.5f), 0);
    ground->CreateFixture(&gs, 0);
    for (int i = 0; i < kBodies; ++i) {
        b2BodyDef d;
        d.type = b2_dynamicBody;
        d.fixedRotation = true;
        // Box 0 starts at (-18, 1), box 29 at (16.8, 1), and box 30 opens the second row at (-18,
        // 2.5). Boxes are 1.6 high, so the rows overlap by 0.1 and the solver must push them
        // apart.
        d.position.Set(static_cast<float>(i % 30) * 1.2f - 18, 1 + static_cast<float>(i / 30) * 1.5f);
        b2Body* b = w.CreateBody(&d);
        b2PolygonShape s;
        s.SetAsBox(0.4f, 0.8f);
        b->CreateFixture(&s, 1);
    }
    for (auto _ : state)
        w.Step(0.02f, 8, 3);
}
BENCHMARK(BM_RawBox2DStep);

void BM_EnginePhysicsStep(benchmark::State& state) {
    gb::World world;
    auto* physics = world.addSystem(std::make_unique<gb::PhysicsSystem>(world));
    physics->setGravity({0, -9.81f});
    gb::GameObject* ground = world.createObject("ground");
    ground->setPosition({0, -0.5f, 0});
    ground->addComponent<gb::BoxCollider2D>()->size = {200, 1};
    for (int i = 0; i < kBodies; ++i) {
        gb::GameObject* o = world.createObject("m");
        o->setPosition({static_cast<float>(i % 30) * 1.2f - 18, 1 + static_cast<float>(i / 30) * 1.5f, 0});
        o->addComponent<gb::Rigidbody2D>();
        o->addComponent<gb::BoxCollider2D>()->size = {0.8f, 1.6f};
    }
    world.tick(); // bodies and fixtures are built on the first step
    for (auto _ : state)
        physics->fixedStep(0.02f);
}
BENCHMARK(BM_EnginePhysicsStep);

class Ticker : public gb::Component {
    GB_COMPONENT(Ticker)
public:
    int ticks = 0;
    gb::Routine loop(float every) {
        for (;;) {
            ++ticks;
            co_await gb::wait(every);
        }
    }
};

// One logic frame with 1,000 live routines and 1,000 live tweens.
void BM_FrameWith1000RoutinesAndTweens(benchmark::State& state) {
    gb::World world;
    world.addSystem(std::make_unique<gb::TweenSystem>());
    for (int i = 0; i < 1000; ++i) {
        gb::GameObject* o = world.createObject("t");
        auto* t = o->addComponent<Ticker>();
        // Waits run from 0.01 s to 0.07 s by i % 7, so the routines do not all share one period.
        t->startRoutine(t->loop(0.01f * static_cast<float>(1 + i % 7)));
        gb::tween::moveY(*o, 1, 0.5f + 0.001f * static_cast<float>(i)).yoyoForever();
    }
    world.tick();
    for (auto _ : state)
        world.tick();
}
BENCHMARK(BM_FrameWith1000RoutinesAndTweens);

} // namespace

BENCHMARK_MAIN();
