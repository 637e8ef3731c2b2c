// Posing: world transforms under any placement (incl. mirroring), quads,
// attachments and colours.

#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "skeleton/Fixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace gb {
namespace {

void expectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

const SkeletonQuad* quadOf(const std::vector<SkeletonQuad>& quads, std::string_view sprite) {
    for (const auto& q : quads)
        if (q.sprite == sprite) return &q;
    return nullptr;
}

struct PlacementCase {
    const char* name;
    Affine2 root;
    Vec2 hand;    // world position of the hand bone
    Vec2 torsoTL; // image top-left corner of the torso sprite
    Vec2 torsoTR; // image top-right corner
};

TEST(SkeletonPose, WorldTransformsFollowThePlacement) {
    const PlacementCase cases[] = {
        {"identity", Affine2{}, {0.5f, 1.4f}, {-0.2f, 1.5f}, {0.2f, 1.5f}},
        {"moved", Affine2::trs({3, -1}, 0, {1, 1}), {3.5f, 0.4f}, {2.8f, 0.5f}, {3.2f, 0.5f}},
        // Mirrored: the arm reaches to the other side and the sprite's left
        // edge lies on the right.
        {"mirrored", Affine2::trs({10, 0}, 0, {-1, 1}), {9.5f, 1.4f}, {10.2f, 1.5f}, {9.8f, 1.5f}},
        {"mirrored and doubled", Affine2::trs({0, 0}, 0, {-2, 2}), {-1.f, 2.8f}, {0.4f, 3.f}, {-0.4f, 3.f}},
        {"turned", Affine2::trs({0, 0}, 90, {1, 1}), {-1.4f, 0.5f}, {-1.5f, -0.2f}, {-1.5f, 0.2f}},
    };
    auto data = test::loadFixture();
    ASSERT_TRUE(data);
    for (const auto& c : cases) {
        Skeleton s(data);
        s.setRootTransform(c.root);
        s.updateWorldTransforms();
        expectNear(s.boneWorldPosition(data->findBone("hand")), c.hand, c.name);
        std::vector<SkeletonQuad> quads;
        s.collectQuads(quads);
        const SkeletonQuad* torso = quadOf(quads, "t/torso");
        ASSERT_NE(torso, nullptr) << c.name;
        expectNear(torso->corners[0], c.torsoTL, c.name);
        expectNear(torso->corners[1], c.torsoTR, c.name);
    }
}

TEST(SkeletonPose, AttachmentIsPlacedInItsBoneSpace) {
    // The hand points up and is stretched ×2 along its length; the sword's
    // centre sits 0.1 along the hand, so its corners span 0.4 upwards.
    Skeleton s(test::loadFixture());
    std::vector<SkeletonQuad> quads;
    s.collectQuads(quads);
    const SkeletonQuad* sword = quadOf(quads, "t/sword0");
    ASSERT_NE(sword, nullptr);
    expectNear(sword->corners[0], {0.45f, 1.4f}, "top-left");
    expectNear(sword->corners[1], {0.45f, 1.8f}, "top-right");
    expectNear(sword->corners[2], {0.55f, 1.8f}, "bottom-right");
    expectNear(sword->corners[3], {0.55f, 1.4f}, "bottom-left");
    EXPECT_NEAR(s.boneWorldRotation(s.data().findBone("hand")), 90.f, 1e-3f);
    ASSERT_TRUE(s.boneWorldPosition("hand"));
    EXPECT_FALSE(s.boneWorldPosition("tail"));
}

TEST(SkeletonPose, QuadsComeInDrawOrderAndSkipHiddenSlots) {
    Skeleton s(test::loadFixture());
    std::vector<SkeletonQuad> quads{SkeletonQuad{}}; // appended to, not replaced
    s.collectQuads(quads);
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[1].sprite, "t/torso");
    EXPECT_EQ(quads[2].sprite, "t/sword0");
}

TEST(SkeletonPose, SizeFromTheSpriteWhenTheFileGivesNone) {
    auto data = test::loadFixture();
    const AttachmentData& glow = data->attachments()[data->findAttachment(data->findSlot("hidden"), "glow")];
    EXPECT_FLOAT_EQ(glow.width, 0.3f);
    EXPECT_FLOAT_EQ(glow.height, 0.2f);
}

TEST(SkeletonPose, SetAttachmentSwapsHidesAndRejectsUnknownNames) {
    auto data = test::loadFixture();
    Skeleton s(data);
    AnimationState state(data);
    state.setAnimation(0, "attack", false); // does not key the weapon slot
    std::vector<SkeletonQuad> quads;

    EXPECT_TRUE(s.setAttachment("weapon", "sword_1"));
    state.update(0.2f);
    state.apply(s);
    s.collectQuads(quads);
    EXPECT_TRUE(quadOf(quads, "t/sword1"));
    EXPECT_FALSE(quadOf(quads, "t/sword0"));
    EXPECT_EQ(s.attachment("weapon"), "sword_1");

    // Unknown names change nothing.
    EXPECT_FALSE(s.setAttachment("weapon", "sword_9"));
    EXPECT_FALSE(s.setAttachment("shield", "sword_0"));
    EXPECT_FALSE(s.setAttachment("back", "sword_0")); // belongs to another slot
    EXPECT_EQ(s.attachment("weapon"), "sword_1");

    EXPECT_TRUE(s.setAttachment("weapon", ""));
    state.apply(s);
    quads.clear();
    s.collectQuads(quads);
    EXPECT_EQ(quads.size(), 1u);
    EXPECT_EQ(s.attachment("weapon"), "");

    s.setToSetupPose();
    EXPECT_EQ(s.attachment("weapon"), "sword_0");
}

TEST(SkeletonPose, AnimationKeysShowAttachmentsOnlyWhileTheyPlay) {
    auto data = test::loadFixture();
    Skeleton s(data);
    AnimationState state(data);
    state.setAnimation(0, "flash", false);
    state.update(0.4f);
    state.apply(s);
    EXPECT_EQ(s.attachment("hidden"), ""); // before its first key: what the game set (nothing)
    state.update(0.2f);
    state.apply(s);
    EXPECT_EQ(s.attachment("hidden"), "glow");
    state.setAnimation(0, "attack", false);
    state.apply(s);
    EXPECT_EQ(s.attachment("hidden"), "");
}

TEST(SkeletonPose, TintMultipliesSlotColours) {
    auto data = test::loadFixture();
    Skeleton s(data);
    s.setTint(Color(Color32{231, 32, 32, 255}));
    std::vector<SkeletonQuad> quads;
    s.collectQuads(quads);
    const SkeletonQuad* torso = quadOf(quads, "t/torso");
    const SkeletonQuad* sword = quadOf(quads, "t/sword0"); // slot colour ff000080
    ASSERT_TRUE(torso && sword);
    EXPECT_EQ(torso->color.to32(), (Color32{231, 32, 32, 255}));
    EXPECT_EQ(sword->color.to32(), (Color32{231, 0, 0, 128}));

    s.setTint(Color{});
    quads.clear();
    s.collectQuads(quads);
    EXPECT_EQ(quadOf(quads, "t/torso")->color.to32(), (Color32{255, 255, 255, 255}));
}

TEST(SkeletonPose, ColourTimelineReplacesTheSlotColour) {
    auto data = test::loadFixture();
    Skeleton s(data);
    AnimationState state(data);
    state.setAnimation(0, "flash", false);
    state.update(0.5f);
    state.apply(s);
    EXPECT_EQ(s.slotColor(data->findSlot("weapon")).to32(), (Color32{128, 128, 128, 128}));
    state.update(0.5f); // fully transparent at the end: not drawn at all
    state.apply(s);
    std::vector<SkeletonQuad> quads;
    s.collectQuads(quads);
    EXPECT_FALSE(quadOf(quads, "t/sword0"));
}

TEST(SkeletonPose, TimelinesAddToAndScaleTheSetupPose) {
    auto data = test::loadFixture();
    Skeleton s(data);
    AnimationState state(data);
    const int arm = data->findBone("arm"), hand = data->findBone("hand");

    // Halfway through "attack" the arm has turned by −45° from its setup 90°.
    state.setAnimation(0, "attack", false);
    state.update(0.3f);
    state.apply(s);
    EXPECT_NEAR(s.boneWorldRotation(arm), 45.f, 1e-3f);
    const float r = 0.4f * std::sqrt(0.5f);
    expectNear(s.boneWorldPosition(hand), {0.5f + r, 1.f + r}, "attack hand");

    // "walk" lifts the body by 0.05 at 0.125 s and scales it (2, 0.5): the
    // arm's offset along the body doubles, the arm's length along it halves.
    state.setAnimation(0, "walk", true);
    state.update(0.125f);
    state.apply(s);
    expectNear(s.boneWorldPosition(arm), {1.0f, 1.05f}, "walk arm");
    expectNear(s.boneWorldPosition(hand), {1.0f, 1.25f}, "walk hand");

    // Bones a new animation does not key are back in the setup pose.
    state.setAnimation(0, "still", false);
    state.apply(s);
    expectNear(s.boneWorldPosition(hand), {0.5f, 1.4f}, "still hand");
}

} // namespace
} // namespace gb
