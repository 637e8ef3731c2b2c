// A battle-like frame of the drawing layer (a followed, shaken camera, a
// skeleton raising events, a looping particle system with a trigger, sprites
// and text, drawn every frame) makes no heap allocation once warmed up.

#include "platform/physics/Physics.h"
#include "platform/scene2d/CameraController.h"
#include "platform/scene2d/ParticleSystem.h"
#include "platform/scene2d/SkeletonAnimation.h"
#include "platform/scene2d/TextRenderer.h"
#include "scene2d/Scene2dFixture.h"
#include "support/CountingAllocator.h"

#include <cstdlib>

namespace gb {
namespace {

class SteadyState : public test::Scene2dTest {};

TEST_F(SteadyState, FramesAllocateNothingAfterWarmUp) {
    Camera* cam = camera({0, 0}, 5);
    auto* ctl = cam->gameObject().addComponent<CameraController>();

    GameObject* hero = world.createObject("hero");
    auto* ske = hero->addComponent<SkeletonAnimation>();
    ske->skeletonName = "dummy";
    ske->setAnimation(0, "attack", true);
    ske->setAfterimage(true);
    int events = 0;
    ske->setEventCallback([&](const TrackEntry&, std::string_view) { ++events; });
    auto* body = hero->addComponent<BoxCollider2D>();
    body->isTrigger = true;
    ctl->addTarget(hero, 1, 1, 0, {0, 1});

    GameObject* fx = world.createObject("fx");
    fx->setPosition({1, 0, 0});
    auto* ps = fx->addComponent<ParticleSystem>();
    ps->looping = true;
    ps->rateOverTime = 60;
    ps->startLifetime = {0.5f, 1};
    ps->shape = ParticleSystem::Shape::Circle;
    ps->colorOverLife = {{0, {255, 255, 255, 255}}, {1, {255, 255, 255, 0}}};
    ps->setBursts({{0, 10}});
    ps->setTrigger(body);
    int entered = 0;
    ps->setTriggerCallback([&](std::span<Particle> in) { entered += static_cast<int>(in.size()); });
    sprite("ground", "t/halves", {0, -1}, {0, 0})->tiled = true;
    world.createObject("label")->addComponent<TextRenderer>()->setText("1234");

    // The hero sweeps from x = 0 to 2.38 in 120 frames and then jumps back, passing the emitter at
    // x = 1, so particles keep entering its trigger box. The tick must come before the draw, which
    // shows the state it has just settled.
    auto frame = [&](int i) {
        hero->setPosition({static_cast<float>(i % 120) * 0.02f, 0, 0});
        if (i % 40 == 0) ctl->shake();
        world.tick();
        renderer().beginFrame(Color{0, 0, 0, 1});
        system->drawWorld(renderer());
        renderer().present();
    };
    // 240 frames hold two full sweeps and six shakes, so buffers that grow on first use have
    // reached their size before counting starts.
    for (int i = 0; i < 240; ++i)
        frame(i);
    // The counted stretch begins on a shake and runs 300 frames, five seconds of game time,
    // without a screenshot, whose file work would allocate.
    const long before = test::allocationCount();
    for (int i = 240; i < 540; ++i)
        frame(i);
    EXPECT_EQ(test::allocationCount() - before, 0);
    // A count of zero proves little if the scene sat idle, so these show that the callbacks ran.
    // More than 10 live particles also means that emission went beyond a single burst of 10.
    EXPECT_GT(events, 10);
    EXPECT_GT(entered, 0);
    EXPECT_GT(ps->particleCount(), 10u);
}

} // namespace
} // namespace gb
