// The game's own follow-and-shake camera: keeping its offset from the hero
// with smoothing, shaking around where it stood, and standing still while
// game time does.

#include "heroes/CamFollow.h"

#include "heroes/HeroComponents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>

namespace gb {
namespace {

// Steps a small world holding only a hero and a camera, and reads CamFollow's public fields and
// the camera's position after each step. SetUp places both objects before the first tick, because
// the follow offset and the default position come from where they stand then. The tests move the
// hero, shake the camera or stop time, then advance with frames(). The last test needs no running
// world: it builds the component through the registry and passes its fields in and out as JSON.
struct CamFollowTest : ::testing::Test {
    World world;
    GameObject* hero = nullptr;
    GameObject* camera = nullptr;
    CamFollow* follow = nullptr;

    // A camera 10 units behind and 2 above the hero, after its first frame.
    void SetUp() override {
        // A fixed seed makes random draws repeat from run to run, so the bounds on the shake do
        // not pass or fail by chance.
        random::seed(3);
        hero = world.createObject("Hero");
        hero->setTag("Player");
        hero->setPosition({4, 1, 0});
        camera = world.createObject("Main Camera");
        // With the hero at (4, 1, 0) this is (-6, 3, -10), which makes the offset (-10, 2, -10).
        camera->setPosition({4 - 10, 1 + 2, -10});
        follow = camera->addComponent<CamFollow>();
        world.tick();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.tick();
    }
};

TEST_F(CamFollowTest, KeepsItsOffsetAndReachesAMovedHeroSmoothly) {
    EXPECT_EQ(CamFollow::instance, follow);
    EXPECT_EQ(follow->Player.get(), hero);
    EXPECT_EQ(follow->originalDistance, (Vec3{-10, 2, -10}));
    EXPECT_EQ(follow->defaultPos, (Vec3{-6, 3, -10}));
    frames(5);
    EXPECT_EQ(camera->position(), (Vec3{-6, 3, -10})) << "a hero standing still keeps the camera put";

    hero->translate({3, -1, 0});
    // The hero is now at (7, 0, 0), so the goal is (-3, 2, -10).
    const Vec3 goal = hero->position() + follow->originalDistance;
    float gap = distance(camera->position(), goal);
    int frame = 0;
    // The move (3, -1, 0) is about 3.16 long, so the loop ends once the gap is under about 0.095;
    // the 60-frame cap ends it if the camera never arrives.
    for (; frame < 60 && gap > 0.03f * 3.16f; ++frame) { // within 3 % of the move
        frames(1);
        const float now = distance(camera->position(), goal);
        ASSERT_LT(now, gap) << "closes in every frame, never past the hero";
        gap = now;
    }
    const float seconds = static_cast<float>(frame) / 60;
    // At 60 frames a second these bounds allow 6 to 18 frames: a camera that snaps to the hero
    // fails as surely as one that lags.
    EXPECT_GE(seconds, 0.1f);
    EXPECT_LE(seconds, 0.3f);
    frames(60);
    EXPECT_LT(distance(camera->position(), goal), 1e-3f);

    // No frame runs between these calls and their checks, so both must move the camera at once,
    // without smoothing.
    follow->ResetPos();
    EXPECT_EQ(camera->position(), follow->defaultPos);
    follow->FixPosition();
    EXPECT_EQ(camera->position(), goal);
}

TEST_F(CamFollowTest, ADefaultShakeEndsWhereItBeganAfterAThirdOfASecond) {
    const Vec3 start = camera->position();
    follow->ShakeCamera();
    int frame = 0;
    float widest = 0;
    // The cap of 120 frames keeps a shake that never runs down from hanging the test.
    while (follow->currentShakeDuration > 0 && frame < 120) {
        frames(1);
        ++frame;
        widest = std::max(widest, distance(camera->position(), start));
    }
    frames(1); // the frame that puts it back
    // A duration of 0.1 running down at 0.3 a second lasts 0.333 s, or 20 frames; the tolerance
    // accepts 19 to 21.
    EXPECT_NEAR(static_cast<float>(frame) / 60, 0.1f / 0.3f, 1.5f / 60);
    EXPECT_GT(widest, 0.02f);
    EXPECT_LE(widest, 0.2f + 1e-4f);
    // Compared exactly: the camera must be put back on its starting point, not merely drift close
    // to it.
    EXPECT_EQ(camera->position(), start);
    frames(30); // what the smoothing picked up while shaking dies away
    EXPECT_LT(distance(camera->position(), start), 1e-3f);
}

TEST_F(CamFollowTest, AFrameWithoutGameTimeLeavesTheCameraWhereItIs) {
    hero->translate({5, 0, 0});
    frames(3); // moving, with speed in the smoothing
    world.setTimeScale(0);
    const Vec3 held = camera->position();
    frames(2);
    EXPECT_EQ(camera->position(), held);
    // Smoothing over a frame of zero length risks a division by zero, and a NaN or infinity kept
    // in velocity would spoil the frames after time resumes.
    EXPECT_TRUE(std::isfinite(follow->velocity.x));
    world.setTimeScale(1);
    frames(1);
    EXPECT_GT(camera->position().x, held.x) << "and goes on when time runs again";
}

TEST(CamFollowContent, ScenesPlaceItByNameWithItsFieldsBySpecName) {
    // Has to come before the lookup, which finds the component by its registered name.
    registerHeroComponents();
    const auto make = ComponentRegistry::instance().find("CamFollow");
    ASSERT_NE(make, nullptr);
    World world;
    GameObject* o = world.createObject("Main Camera");
    auto* cam = static_cast<CamFollow*>(o->addComponent(make()));
    const auto in = nlohmann::json::parse(
        R"({"smoothTime": 0.25, "shakeDuration": 0.3, "shakeAmount": 0.5, "decreaseFactor": 1.5})");
    std::vector<LoadProblem> problems;
    LoadContext ctx("scene.json", problems);
    Fields read(in, ctx, "/components/0", *o);
    cam->fields(read);
    EXPECT_TRUE(problems.empty());
    EXPECT_FLOAT_EQ(cam->smoothTime, 0.25f);
    EXPECT_FLOAT_EQ(cam->shakeDuration, 0.3f);
    EXPECT_FLOAT_EQ(cam->shakeAmount, 0.5f);
    EXPECT_FLOAT_EQ(cam->decreaseFactor, 1.5f);
    nlohmann::json out;
    // Fields built on an output object makes the same fields() call write instead of read, so the
    // names below are checked although the input never gave them.
    Fields dump(out);
    cam->fields(dump);
    for (const char* name : {"playerTransform", "velocity", "originalDistance", "originalPos",
                             "currentShakeDuration", "currentDistance", "defaultPos", "Player"})
        EXPECT_TRUE(out.contains(name)) << name;
}

} // namespace
} // namespace gb
