// A character's frame (advance, pose, quads, afterimages, events) makes no
// heap allocation once it has warmed up.

#include "platform/skeleton/AfterimageTrail.h"
#include "platform/skeleton/AnimationState.h"
#include "skeleton/Fixture.h"
#include "support/CountingAllocator.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace gb {
namespace {

// Warms a skeleton, its animation state and its afterimage trail up for 120 frames, then counts
// heap allocations over 480 more. Attack restarts on frames that are multiples of 90, and its atk
// event switches to walk from inside the callback, so starting an animation is measured too.
TEST(SkeletonSteadyState, FramesAllocateNothingAfterWarmUp) {
    auto data = test::loadFixture();
    Skeleton skeleton(data);
    AnimationState state(data);
    AfterimageTrail trail;
    trail.setEnabled(true);
    int events = 0;
    state.setEventCallback([&](const TrackEntry&, std::string_view name) {
        ++events;
        if (name == "atk") state.setAnimation(0, "walk", true);
    });
    std::vector<SkeletonQuad> quads;
    auto frame = [&](int i) {
        if (i % 90 == 0) state.setAnimation(0, "attack", false);
        state.update(1.f / 60.f);
        skeleton.setRootTransform(Affine2::trs({i * 0.01f, 0}, 0, {i % 2 ? 1.f : -1.f, 1}));
        state.apply(skeleton);
        skeleton.setAttachment("weapon", i % 2 ? "sword_1" : "sword_0");
        trail.update(1.f / 60.f, skeleton);
        // clear() keeps the vector's capacity, so after warm-up the quads fit in memory it already
        // holds.
        quads.clear();
        skeleton.collectQuads(quads);
        trail.collectQuads(quads);
    };
    for (int i = 0; i < 120; ++i)
        frame(i);
    // Nothing between this reading and the check may allocate for the test's own sake, so the loop
    // holds no expectations.
    const long before = test::allocationCount();
    const int eventsBefore = events;
    for (int i = 120; i < 600; ++i)
        frame(i);
    EXPECT_EQ(test::allocationCount() - before, 0);
    EXPECT_GT(events, eventsBefore); // the frames did raise events
}

} // namespace
} // namespace gb
