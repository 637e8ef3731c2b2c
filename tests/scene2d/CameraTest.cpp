// The camera package: following, zoom over time, shakes and the enter
// transition; the effect pack's screen shake.

#include "platform/scene2d/CameraController.h"
#include "platform/scene2d/ScreenShake.h"
#include "scene2d/Scene2dFixture.h"

#include <cmath>

namespace gb {
namespace {

using test::kBackground;
using test::pixelIs;

class CameraTest : public test::Scene2dTest {
protected:
    Camera* cam = camera({0, 0}, 5);
    CameraController* ctl = cam->gameObject().addComponent<CameraController>();

    GameObject* thing(const char* name, Vec2 at) {
        GameObject* o = world.createObject(name);
        o->setPosition({at, 0});
        return o;
    }
    Vec2 camPos() const { return cam->gameObject().position().xy(); }
};

TEST_F(CameraTest, ZoomChangesTheSizeByTheAmountAlongTheEasingAndHoldsWhilePaused) {
    EXPECT_EQ(CameraController::main(), ctl);
    frames(1);
    ctl->zoom(2.7f, 2, Ease::InQuad);
    EXPECT_TRUE(ctl->zooming());
    frames(60); // 1 s: a quarter of the way in along t^2
    EXPECT_NEAR(cam->orthographicSize, 5 + 2.7f * 0.25f, 1e-3f);
    world.setTimeScale(0);
    frames(60);
    EXPECT_NEAR(cam->orthographicSize, 5 + 2.7f * 0.25f, 1e-3f);
    world.setTimeScale(1);
    frames(60);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 7.7f);
    EXPECT_FALSE(ctl->zooming());
    frames(30);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 7.7f);

    // A zoom started during another one goes on from the size reached, to
    // the first zoom's end plus the new amount.
    ctl->zoom(-2, 1, Ease::Linear);
    frames(30);
    ctl->zoom(1, 1, Ease::Linear);
    frames(60);
    EXPECT_NEAR(cam->orthographicSize, 6.7f, 1e-3f);
    // Zooming widens what the camera maps: 7.7 units half-height after the first zoom.
    ctl->zoom(1, 0);
    EXPECT_NEAR(cam->worldRect().h, 15.4f, 1e-3f);
}

TEST_F(CameraTest, FollowsTheWeightedCentreSmoothlyAndStaysInBounds) {
    GameObject* hero = thing("hero", {4, 2});
    GameObject* boss = thing("boss", {12, 2});
    ctl->smoothTime = 0.1f;
    ctl->addTarget(hero, 1, 1, 0, {0, 1});
    frames(3);
    EXPECT_GT(camPos().x, 0.2f);
    EXPECT_LT(camPos().x, 4.f); // smoothed, not a jump
    float last = camPos().x;
    for (int i = 0; i < 40; ++i) {
        frames(1);
        EXPECT_GE(camPos().x, last - 1e-5f); // never turns back: no overshoot
        EXPECT_LE(camPos().x, 4 + 1e-4f);
        last = camPos().x;
    }
    EXPECT_NEAR(camPos().x, 4, 1e-2f);
    EXPECT_NEAR(camPos().y, 3, 1e-2f); // the offset counts
    EXPECT_EQ(cam->gameObject().position().z, -10);

    // A second target weighing 3 horizontally and nothing vertically.
    ctl->addTarget(boss, 3, 0, 0.5f, {0, 0});
    frames(120);
    EXPECT_NEAR(camPos().x, (4 * 1 + 12 * 3) / 4.f, 1e-2f);
    EXPECT_NEAR(camPos().y, 3, 1e-2f);

    // Bounds keep the whole view inside: 5 half-height, 5 * 16/9 half-width.
    ctl->useBounds = true;
    ctl->boundsMin = {-20, 0};
    ctl->boundsMax = {12, 20};
    frames(120);
    EXPECT_NEAR(camPos().x, 12 - 5 * 16.f / 9.f, 1e-2f);
    EXPECT_NEAR(camPos().y, 5, 1e-2f);

    // A target that goes away is dropped; with none left the camera stays.
    ctl->useBounds = false;
    world.destroy(boss);
    world.destroy(hero);
    frames(2);
    const Vec2 here = camPos();
    frames(30);
    EXPECT_EQ(ctl->targetCount(), 0u);
    EXPECT_EQ(camPos(), here);
}

TEST_F(CameraTest, ShakesMoveOnlyTheDrawnViewAndComeBackToRest) {
    GameObject* hero = thing("hero", {0, 0});
    ctl->addTarget(hero);
    frames(5);
    const Vec2 rest = cam->worldToScreen({1, 1});
    auto* pack = cam->gameObject().addComponent<ScreenShake>();

    ShakePreset preset;
    preset.strength = {0.4f, 0.3f};
    preset.duration = 0.5f;
    ctl->shake(preset);
    EXPECT_TRUE(ScreenShake::request({1, 1, 0}));
    float widest = 0;
    for (int i = 0; i < 20; ++i) {
        frames(1);
        EXPECT_EQ(camPos(), (Vec2{0, 0})); // the follow state does not shake
        const Vec2 o = cam->viewOffset();
        EXPECT_LE(std::fabs(o.x), 0.4f + pack->unitsPerStrength + 1e-4f);
        EXPECT_LE(std::fabs(o.y), 0.3f + pack->unitsPerStrength + 1e-4f);
        widest = std::max(widest, o.length());
    }
    EXPECT_GT(widest, 0.05f);
    EXPECT_NE(cam->worldToScreen({1, 1}), rest);

    frames(30); // past both durations
    EXPECT_FALSE(ctl->shaking());
    EXPECT_FALSE(pack->shaking());
    EXPECT_EQ(cam->viewOffset(), (Vec2{0, 0}));
    EXPECT_EQ(cam->worldToScreen({1, 1}), rest);
}

TEST_F(CameraTest, ScreenShakeRequestDoesNothingWithoutTheComponent) {
    EXPECT_FALSE(ScreenShake::request({1, 1, 0}));
    frames(5);
    EXPECT_EQ(cam->viewOffset(), (Vec2{0, 0}));
}

TEST_F(CameraTest, EnterTransitionCoversTheWorldThenOpensOnRealTime) {
    const Color32 black{0, 0, 0, 255};
    world.setTimeScale(0); // the transition runs on real time
    ctl->transitionDuration = 0.5f;
    ctl->enterTransition();
    test::Picture shot = draw("iris0.png");
    EXPECT_TRUE(pixelIs(shot, 640, 360, black));
    EXPECT_TRUE(pixelIs(shot, 2, 2, black));

    frames(15); // half way: the iris has opened around the middle
    shot = draw("iris1.png");
    EXPECT_TRUE(pixelIs(shot, 640, 360, kBackground));
    EXPECT_TRUE(pixelIs(shot, 2, 2, black));

    frames(16);
    EXPECT_FALSE(ctl->transitionRunning());
    shot = draw("iris2.png");
    EXPECT_EQ(shot.countDiffering(0, 0, 1280, 720, kBackground), 0);

    ctl->transitionStyle = CameraController::Transition::Fade;
    ctl->enterTransition();
    frames(15);
    shot = draw("fade.png");
    const Color32 mid = shot.at(640, 360);
    EXPECT_EQ(shot.at(2, 2), mid); // the same everywhere
    EXPECT_LT(mid.b, kBackground.b);
    EXPECT_GT(mid.b, 0);
}

} // namespace
} // namespace gb
