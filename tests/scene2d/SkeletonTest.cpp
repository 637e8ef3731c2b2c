// The skeleton component as the heroes and monsters use it: events at their
// authored times whatever the time scale, completion, tint, attachment
// swaps and mirroring as they show on screen, and the `anim` dump entry.

#include "platform/core/SceneDump.h"
#include "platform/scene2d/SkeletonAnimation.h"
#include "platform/scene2d/TextRenderer.h"
#include "scene2d/Scene2dFixture.h"

#include <nlohmann/json.hpp>

namespace gb {
namespace {

using test::kBackground;
using test::kGreen;
using test::kWhite;
using test::pixelIs;

class SkeletonTest : public test::Scene2dTest {
protected:
    SkeletonAnimation* character(Vec2 at = {0, 0}) {
        GameObject* o = world.createObject("hero");
        o->setPosition({at, 0});
        auto* s = o->addComponent<SkeletonAnimation>();
        s->skeletonName = "dummy";
        s->startAnimation = "stand";
        return s;
    }
};

struct Fired {
    std::string name;
    double at; // game time
    bool complete;
};

class SkeletonEvents : public SkeletonTest, public ::testing::WithParamInterface<float> {};

TEST_P(SkeletonEvents, FireAtAuthoredTimesDividedByTheTimeScale) {
    const float scale = GetParam();
    SkeletonAnimation* ske = character();
    ASSERT_TRUE(ske->valid());
    std::vector<Fired> fired;
    ske->setEventCallback([&](const TrackEntry& e, std::string_view name) {
        fired.push_back({std::string(name), world.time().time, e.isComplete()});
    });
    frames(3);
    ske->setTimeScale(scale);
    const double started = world.time().time;
    const TrackEntry* entry = ske->setAnimation(0, "attack", false);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(ske->animationDuration("attack"), 0.6f);

    double completedAt = -1;
    for (int i = 0; i < 90 && completedAt < 0; ++i) {
        frames(1);
        if (ske->current(0)->isComplete()) completedAt = world.time().time - started;
    }
    ASSERT_EQ(fired.size(), 3u);
    const double frame = 1.0 / 60;
    const double authored[] = {0, 0.3, 0.6};
    const char* names[] = {"start", "hit", "end"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(fired[i].name, names[i]);
        // An event fires in the first frame whose playback reaches its time.
        const double due = authored[i] / scale;
        EXPECT_GE(fired[i].at - started, due - 1e-6);
        EXPECT_LT(fired[i].at - started, due + frame + 1e-6);
    }
    EXPECT_NEAR(completedAt, 0.6 / scale, frame + 1e-6);
    EXPECT_TRUE(fired[2].complete);

    // Looping, every event fires again on every loop.
    fired.clear();
    ske->setAnimation(0, "attack", true);
    frames(static_cast<int>(std::lround(1.2 / scale * 60)) - 1);
    int hits = 0;
    for (const auto& f : fired)
        hits += f.name == "hit";
    EXPECT_EQ(hits, 2);
    // Game time stands still at time scale 0: so does the animation.
    world.setTimeScale(0);
    const double t = ske->current(0)->trackTime();
    frames(30);
    EXPECT_EQ(ske->current(0)->trackTime(), t);
}

INSTANTIATE_TEST_SUITE_P(Scales, SkeletonEvents, ::testing::Values(1.f, 2.f));

TEST_F(SkeletonTest, TintAttachmentSwapAndMirroringShowOnScreen) {
    camera({0, 1}, 2.5f); // 144 px per unit; the square's centre at (0.5, 1)
    SkeletonAnimation* ske = character();
    frames(1);
    const int right = 640 + 72, left = 640 - 72;
    test::Picture shot = draw("ske0.png");
    EXPECT_TRUE(pixelIs(shot, right, 360, kWhite));
    EXPECT_TRUE(pixelIs(shot, left, 360, kBackground));

    ske->setTint(Color{231 / 255.f, 32 / 255.f, 32 / 255.f, 1});
    shot = draw("ske1.png");
    EXPECT_TRUE(pixelIs(shot, right, 360, {231, 32, 32, 255}));

    ske->setTint(Color{1, 1, 1, 1});
    EXPECT_TRUE(ske->setAttachment("body", "green"));
    EXPECT_FALSE(ske->setAttachment("body", "nothing"));
    EXPECT_FALSE(ske->setAttachment("nowhere", "green"));
    shot = draw("ske2.png");
    EXPECT_TRUE(pixelIs(shot, right, 360, kGreen));

    // Facing the other way mirrors the whole character about its feet.
    ske->gameObject().setLocalScale({-1, 1, 1});
    frames(1);
    shot = draw("ske3.png");
    EXPECT_TRUE(pixelIs(shot, left, 360, kGreen));
    EXPECT_TRUE(pixelIs(shot, right, 360, kBackground));
    // The pose follows the object in the same frame it moves.
    ske->gameObject().setPosition({1, 0, 0});
    shot = draw("ske4.png");
    EXPECT_TRUE(pixelIs(shot, 640 + 72, 360, kGreen));
}

TEST_F(SkeletonTest, ABoneIsWhereTheLastFrameLeftItWhateverChangedSince) {
    // Two characters sliding alike; one is looked at as the frame ends, the other only after it
    // has been moved and given another animation: both show the pose the frame settled with.
    SkeletonAnimation* now = character();
    SkeletonAnimation* later = character();
    for (SkeletonAnimation* s : {now, later})
        s->setAnimation(0, "slide", true);
    frames(30); // half a second: half way
    const Vec2 settled = *now->boneWorldPosition("body");
    EXPECT_NEAR(settled.x, 0.5f, 1e-4f);
    EXPECT_NEAR(settled.y, 1.f, 1e-4f);
    later->gameObject().setPosition({3, 0, 0});
    later->setAnimation(0, "stand", true);
    const Vec2 seen = *later->boneWorldPosition("body");
    EXPECT_FLOAT_EQ(seen.x, settled.x);
    EXPECT_FLOAT_EQ(seen.y, settled.y);
    frames(1); // the next frame poses what it has now
    EXPECT_NEAR(later->boneWorldPosition("body")->x, 3.f, 1e-4f);
}

TEST_F(SkeletonTest, DumpsShowTheAnimationAndTheTextAndSetTextIsAMessage) {
    SkeletonAnimation* ske = character();
    ske->setAnimation(0, "attack", false);
    GameObject* number = world.createObject("TextDame");
    GameObject* label = world.createObject("text", number);
    auto* text = label->addComponent<TextRenderer>();
    EXPECT_TRUE(number->child(0)->sendMessage("SetText", std::string("-125")));
    frames(1);
    const nlohmann::json dump = dumpScene(world);
    bool sawAnim = false, sawText = false;
    for (const auto& o : dump["objects"]) {
        if (o["name"] == "hero") {
            EXPECT_EQ(o["anim"], "attack");
            EXPECT_FALSE(o.contains("fields")); // look settings stay out of the dump
            sawAnim = true;
        }
        if (o["name"] == "TextDame") {
            EXPECT_EQ(o["children"][0]["text"], "-125");
            sawText = true;
        }
    }
    EXPECT_TRUE(sawAnim);
    EXPECT_TRUE(sawText);
    label->sendMessage("SetText", 7);
    EXPECT_EQ(text->text, "7");

    // The text shows up where it stands.
    camera({0, 0}, 5);
    text->fontSize = 1;
    text->setText("88");
    const test::Picture shot = draw("text.png");
    EXPECT_GT(shot.countDiffering(600, 320, 680, 400, kBackground), 200);
    EXPECT_EQ(shot.countDiffering(0, 0, 400, 720, kBackground), 0);
}

TEST_F(SkeletonTest, AMissingSkeletonIsReportedAndLeavesACharacterThatDoesNothing) {
    GameObject* o = world.createObject("ghost");
    auto* s = o->addComponent<SkeletonAnimation>();
    s->skeletonName = "nobody";
    EXPECT_FALSE(s->valid());
    EXPECT_EQ(s->setAnimation(0, "stand", true), nullptr);
    EXPECT_EQ(s->current(0), nullptr);
    EXPECT_FALSE(s->setAttachment("body", "green"));
    EXPECT_EQ(s->animationDuration("stand"), 0.f);
    camera();
    frames(2);
    EXPECT_EQ(draw().countDiffering(0, 0, 1280, 720, kBackground), 0);
}

} // namespace
} // namespace gb
