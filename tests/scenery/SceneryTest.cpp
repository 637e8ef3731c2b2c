// The scenery helpers: parallax layers placed after the camera has moved,
// spinners, self-hiding and self-removing objects, all on game time.

#include "platform/scene2d/CameraController.h"
#include "platform/scene2d/RenderSystem.h"
#include "services/scenery/DeadTime.h"
#include "services/scenery/DelayOff.h"
#include "services/scenery/MoveBgr.h"
#include "services/scenery/Rotate.h"

#include <gtest/gtest.h>

namespace gb {
namespace {

struct SceneryTest : ::testing::Test {
    World world;
    RenderSystem* system = world.addSystem(std::make_unique<RenderSystem>(world));

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.tick();
    }
    GameObject* object(const char* name, Vec3 at = {}) {
        GameObject* o = world.createObject(name);
        o->setPosition(at);
        return o;
    }
    MoveBgr* layer(float eff, Vec3 at) {
        auto* m = object("bgr", at)->addComponent<MoveBgr>();
        m->parallaxEff = eff;
        return m;
    }
};

TEST_F(SceneryTest, ParallaxLayersFollowTheCameraByTheirFactor) {
    GameObject* cam = object("Main Camera", {0, 0, -10});
    cam->addComponent<Camera>();
    MoveBgr* half = layer(0.5f, {3, 1, 5});
    MoveBgr* fixedOnScreen = layer(1, {0, 2, 6});
    MoveBgr* still = layer(0, {-4, 0, 7});
    frames(1);
    EXPECT_EQ(half->cam.get(), cam);
    EXPECT_EQ(half->starpos, 3);
    EXPECT_EQ(half->starposy, 1);

    cam->setPosition({10, 4, -10});
    frames(1);
    EXPECT_EQ(half->gameObject().position(), (Vec3{3 + 5, 1 + 0, 5})); // half as fast, no vertical move
    EXPECT_EQ(fixedOnScreen->gameObject().position(), (Vec3{10, 2 - 2, 6}));
    EXPECT_EQ(still->gameObject().position(), (Vec3{-4, 2, 7}));

    // A camera that follows a moving hero moves late in the frame; the
    // layer still lands where this frame's camera is, every frame.
    auto* ctl = cam->addComponent<CameraController>();
    GameObject* hero = object("hero");
    ctl->addTarget(hero);
    for (int i = 0; i < 30; ++i) {
        hero->translate({0.1f, 0, 0});
        frames(1);
        const Vec3 c = cam->position();
        EXPECT_NEAR(fixedOnScreen->gameObject().position().x - c.x, 0, 1e-5f);
        EXPECT_NEAR(half->gameObject().position().x, c.x * 0.5f + 3, 1e-5f);
    }
}

TEST_F(SceneryTest, RotateTurnsBySpeedAndDirectionOnGameTime) {
    struct Case {
        float chieu, timeScale;
        int frames;
        float degrees;
    };
    const Case cases[] = {
        {1, 1, 60, 100},   // one second, counter-clockwise
        {-1, 1, 60, -100}, // clockwise as seen by the viewer
        {1, 2, 30, 100},   // one second of game time in half a second
        {1, 0, 60, 0},     // paused
    };
    for (const Case& c : cases) {
        GameObject* o = object("spinner");
        o->setLocalRotation(45); // overwritten from the first step on
        auto* r = o->addComponent<Rotate>();
        r->chieu = c.chieu;
        world.setTimeScale(c.timeScale);
        frames(c.frames);
        EXPECT_NEAR(r->z, c.degrees, 1e-3f) << c.chieu << " at " << c.timeScale;
        if (c.degrees != 0) {
            EXPECT_NEAR(o->rotation(), c.degrees, 1e-3f);
        }
        world.destroy(o);
        world.setTimeScale(1);
        frames(1);
    }
    // Under a turned parent the object keeps its own angle in the world.
    GameObject* parent = object("parent");
    parent->setLocalRotation(30);
    GameObject* child = world.createObject("child", parent);
    auto* r = child->addComponent<Rotate>();
    r->chieu = 1;
    frames(30);
    EXPECT_NEAR(child->rotation(), 50, 1e-3f);
}

TEST_F(SceneryTest, DelayOffWaitsGameTimeFromEachShowing) {
    GameObject* popup = object("popup");
    popup->setActive(false);
    popup->addComponent<DelayOff>()->time = 1;
    world.setTimeScale(0);
    popup->setActive(true);
    frames(120); // shown while paused: stays up
    EXPECT_TRUE(popup->activeSelf());
    world.setTimeScale(1);
    frames(59);
    EXPECT_TRUE(popup->activeSelf());
    frames(2);
    EXPECT_FALSE(popup->activeSelf());

    // Shown again: a fresh wait, even after a hide part-way through.
    popup->setActive(true);
    frames(30);
    popup->setActive(false);
    popup->setActive(true);
    frames(45);
    EXPECT_TRUE(popup->activeSelf());
    frames(16);
    EXPECT_FALSE(popup->activeSelf());
}

TEST_F(SceneryTest, DeadTimeRemovesItsObjectAfterItsGameTime) {
    GameObject* fx = world.createObject("fx");
    world.beginBatch(); // as a template instance: fields before creation
    auto* d = fx->addComponent<DeadTime>();
    d->deadTime = 0.5f;
    world.endBatch();
    ObjectRef ref(fx);
    world.setTimeScale(0);
    frames(60);
    EXPECT_TRUE(ref);
    world.setTimeScale(1);
    frames(29);
    EXPECT_TRUE(ref);
    frames(2);
    EXPECT_FALSE(ref);
}

} // namespace
} // namespace gb
