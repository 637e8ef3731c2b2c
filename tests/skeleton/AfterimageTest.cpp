// The afterimage trail: past poses at an interval, fading, switched on and off.

#include "platform/skeleton/AfterimageTrail.h"
#include "platform/skeleton/Skeleton.h"
#include "skeleton/Fixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace gb {
namespace {

TEST(Afterimage, KeepsTheLastPosesFadingWithAge) {
    Skeleton s(test::loadFixture());
    AfterimageTrail trail({.poses = 3, .interval = 0.1f, .alpha = 0.6f, .color = Color{}});
    std::vector<SkeletonQuad> quads;

    trail.update(0.1f, s); // off: records nothing
    trail.collectQuads(quads);
    EXPECT_TRUE(quads.empty());

    trail.setEnabled(true);
    // The character walks right by one unit per afterimage.
    for (int i = 0; i < 5; ++i) {
        s.setRootTransform(Affine2::trs({static_cast<float>(i), 0}, 0, {1, 1}));
        s.updateWorldTransforms();
        trail.update(0.1f, s);
    }
    EXPECT_EQ(trail.count(), 3);
    trail.collectQuads(quads);
    ASSERT_EQ(quads.size(), 6u); // 3 poses × 2 visible slots, oldest first
    // The torso quads of the poses taken at x = 2, 3, 4 (the oldest are gone).
    EXPECT_NEAR(quads[0].corners[0].x, 2 - 0.2f, 1e-4f);
    EXPECT_NEAR(quads[4].corners[0].x, 4 - 0.2f, 1e-4f);
    EXPECT_LT(quads[0].color.a, quads[2].color.a);
    EXPECT_LT(quads[2].color.a, quads[4].color.a);
    EXPECT_NEAR(quads[4].color.a, 0.6f, 1e-4f);             // the newest at full trail alpha
    EXPECT_NEAR(quads[5].color.a, 0.6f * 128 / 255, 1e-4f); // × the sword slot's own alpha

    // Off: no new afterimages; the old ones fade out and are gone.
    trail.setEnabled(false);
    trail.update(0.15f, s);
    EXPECT_EQ(trail.count(), 2);
    trail.update(0.2f, s);
    EXPECT_EQ(trail.count(), 0);
    quads.clear();
    trail.collectQuads(quads);
    EXPECT_TRUE(quads.empty());
}

TEST(Afterimage, OutlivesTheSkeletonItCopied) {
    AfterimageTrail trail;
    trail.setEnabled(true);
    {
        Skeleton s(test::loadFixture()); // the only owner of its data
        trail.update(0.1f, s);
    }
    std::vector<SkeletonQuad> quads;
    trail.collectQuads(quads);
    ASSERT_FALSE(quads.empty());
    EXPECT_EQ(quads[0].sprite, "t/torso"); // the name is still readable
}

} // namespace
} // namespace gb
