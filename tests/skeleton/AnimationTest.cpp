// Playback: events at their authored times at any speed, loops, completion,
// and changing the animation from an event handler.

#include "platform/skeleton/AnimationState.h"
#include "skeleton/Fixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace gb {
namespace {

constexpr float kStep = 1.f / 60.f;

struct Fired {
    std::string name;
    int frame;        // 1-based update count when it arrived
    double trackTime; // the entry's time when it arrived
};

struct Recorder {
    std::vector<Fired> fired;
    int frame = 0;
    void attach(AnimationState& s) {
        s.setEventCallback([this](const TrackEntry& e, std::string_view name) {
            fired.push_back({std::string(name), frame, e.trackTime()});
        });
    }
    void run(AnimationState& s, int frames, float dt = kStep) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            s.update(dt);
        }
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& f : fired)
            out.push_back(f.name);
        return out;
    }
};

TEST(AnimationEvents, ArriveAtTheirAuthoredTimeAtAnyTimeScale) {
    // "atk" is at 0.3 s of a 0.6 s attack: the 18th frame at normal speed,
    // the 9th at double speed, the 36th at half speed. Steps whose sum only
    // rounds to 0.3 still reach it on time.
    const struct {
        float step, scale;
        int frame;
    } cases[] = {{kStep, 1, 18}, {kStep, 2, 9}, {kStep, 0.5f, 36},
                 {kStep, 3, 6},  {0.1f, 1, 3},  {0.05f, 2, 3}};
    auto data = test::loadFixture();
    for (const auto& c : cases) {
        AnimationState state(data);
        Recorder rec;
        rec.attach(state);
        state.setTimeScale(c.scale);
        state.setAnimation(0, "attack", false);
        rec.run(state, 200, c.step);
        ASSERT_EQ(rec.names(), (std::vector<std::string>{"atk", "atk2"})) << "scale " << c.scale;
        EXPECT_EQ(rec.fired[0].frame, c.frame) << "scale " << c.scale;
        EXPECT_NEAR(rec.fired[0].trackTime, 0.3, 1e-4) << "scale " << c.scale;
    }
}

TEST(AnimationEvents, LoopingEventsFireOnEveryLoopInOrder) {
    auto data = test::loadFixture();
    AnimationState state(data);
    Recorder rec;
    rec.attach(state);
    state.setAnimation(0, "walk", true); // step0 at 0, step at 0.25, 0.5 s long
    rec.run(state, 60);                  // one second: two loops, and the start of a third
    EXPECT_EQ(rec.names(), (std::vector<std::string>{"step0", "step", "step0", "step", "step0"}));
    ASSERT_EQ(rec.fired.size(), 5u);
    const int frames[] = {1, 15, 30, 45, 60};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(rec.fired[i].frame, frames[i]) << i;

    // One long step that spans several loops still raises every event once per loop.
    AnimationState big(data);
    Recorder rec2;
    rec2.attach(big);
    big.setAnimation(0, "walk", true);
    rec2.run(big, 1, 1.1f);
    EXPECT_EQ(rec2.names(), (std::vector<std::string>{"step0", "step", "step0", "step", "step0"}));
}

TEST(AnimationEvents, AnEventAtZeroFiresWhenTheEntryStarts) {
    auto data = test::loadFixture();
    AnimationState state(data);
    Recorder rec;
    rec.attach(state);
    state.setAnimation(0, "walk", false);
    rec.run(state, 1);
    EXPECT_EQ(rec.names(), std::vector<std::string>{"step0"});
    // Restarting the same animation starts over, with its start event.
    rec.run(state, 20);
    state.setAnimation(0, "walk", false);
    rec.fired.clear();
    rec.run(state, 1);
    EXPECT_EQ(rec.names(), std::vector<std::string>{"step0"});
}

TEST(AnimationEvents, ANonLoopingEntryRaisesItsEventsOnce) {
    auto data = test::loadFixture();
    AnimationState state(data);
    Recorder rec;
    rec.attach(state);
    state.setAnimation(0, "walk", false);
    rec.run(state, 300);
    EXPECT_EQ(rec.names(), (std::vector<std::string>{"step0", "step"}));
}

TEST(AnimationEvents, ChangingTheAnimationFromTheHandlerIsSafe) {
    auto data = test::loadFixture();
    AnimationState state(data);
    std::vector<std::string> fired;
    state.setEventCallback([&](const TrackEntry& e, std::string_view name) {
        fired.push_back(std::string(e.name()) + ":" + std::string(name));
        if (name == "atk") {
            state.setAnimation(0, "walk", true);
            state.setAnimation(1, "flash", false); // a later track: also starts at the next update
        }
        if (name == "step") state.clearTrack(0);
    });
    state.setAnimation(0, "attack", false);
    for (int i = 0; i < 18; ++i)
        state.update(kStep);
    // "atk2" shares the time of "atk" but belongs to the replaced entry.
    EXPECT_EQ(fired, std::vector<std::string>{"attack:atk"});
    ASSERT_TRUE(state.current(0));
    EXPECT_EQ(state.current(0)->name(), "walk");
    EXPECT_EQ(state.current(0)->trackTime(), 0.0);
    ASSERT_TRUE(state.current(1));
    EXPECT_EQ(state.current(1)->trackTime(), 0.0);
    for (int i = 0; i < 15; ++i)
        state.update(kStep);
    EXPECT_EQ(fired, (std::vector<std::string>{"attack:atk", "walk:step0", "walk:step"}));
    EXPECT_FALSE(state.current(0));
}

TEST(AnimationPlayback, CompletionOfOneShotsAndLoops) {
    auto data = test::loadFixture();
    AnimationState state(data);
    state.setTimeScale(2);
    const TrackEntry* attack = state.setAnimation(0, "attack", false);
    ASSERT_TRUE(attack);
    for (int i = 0; i < 17; ++i)
        state.update(kStep); // 0.567 s of animation
    EXPECT_FALSE(state.current(0)->isComplete());
    state.update(kStep);
    EXPECT_TRUE(state.current(0)->isComplete());
    for (int i = 0; i < 30; ++i)
        state.update(kStep);
    EXPECT_TRUE(state.current(0)->isComplete());
    EXPECT_FLOAT_EQ(state.current(0)->animationTime(), 0.6f); // holds the last pose

    state.setTimeScale(1);
    state.setAnimation(0, "walk", true);
    EXPECT_FALSE(state.current(0)->isComplete());
    for (int i = 0; i < 30; ++i)
        state.update(kStep);
    EXPECT_TRUE(state.current(0)->isComplete());
    state.update(kStep);
    EXPECT_TRUE(state.current(0)->isComplete()); // stays complete on the next loop
    EXPECT_NEAR(state.current(0)->animationTime(), kStep, 1e-5);

    state.setAnimation(0, "still", false);
    EXPECT_TRUE(state.current(0)->isComplete());
}

TEST(AnimationPlayback, TimeScaleZeroHoldsAndUnknownNamesAreRefused) {
    auto data = test::loadFixture();
    AnimationState state(data);
    state.setAnimation(0, "attack", false);
    state.update(0.1f);
    state.setTimeScale(0);
    state.update(1.f);
    EXPECT_NEAR(state.current(0)->trackTime(), 0.1, 1e-6);

    EXPECT_EQ(state.setAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(state.current(0)->name(), "attack"); // the track keeps what it played
    EXPECT_EQ(state.setAnimation(AnimationState::kTracks, "walk", true), nullptr);
    EXPECT_EQ(state.current(1), nullptr);

    EXPECT_EQ(state.animationDuration("attack"), 0.6f);
    EXPECT_EQ(state.animationDuration("fly"), std::nullopt);
}

TEST(AnimationPlayback, CurvesShapeTheWayBetweenKeys) {
    const struct {
        float t, linear, stepped, easeIn, easeOut, easeInOut;
    } cases[] = {{0, 0, 0, 0, 0, 0},
                 {0.25f, 0.25f, 0, 0.0625f, 0.4375f, 0.125f},
                 {0.5f, 0.5f, 0, 0.25f, 0.75f, 0.5f},
                 {1, 1, 0, 1, 1, 1}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(applyCurve(CurveType::Linear, c.t), c.linear);
        EXPECT_FLOAT_EQ(applyCurve(CurveType::Stepped, c.t), c.stepped);
        EXPECT_FLOAT_EQ(applyCurve(CurveType::EaseIn, c.t), c.easeIn);
        EXPECT_FLOAT_EQ(applyCurve(CurveType::EaseOut, c.t), c.easeOut);
        EXPECT_FLOAT_EQ(applyCurve(CurveType::EaseInOut, c.t), c.easeInOut);
    }
    for (auto [name, curve] : {std::pair{"linear", CurveType::Linear},
                               {"stepped", CurveType::Stepped},
                               {"easeIn", CurveType::EaseIn},
                               {"easeOut", CurveType::EaseOut},
                               {"easeInOut", CurveType::EaseInOut}})
        EXPECT_EQ(parseCurve(name), curve);
    EXPECT_EQ(parseCurve("bezier"), std::nullopt);
}

} // namespace
} // namespace gb
