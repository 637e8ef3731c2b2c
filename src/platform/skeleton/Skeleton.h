#pragma once
// A posed instance of a SkeletonData: bone poses and world transforms, what
// each slot shows, slot colours and the whole-skeleton tint.

#include "platform/core/Math.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonQuad.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace gb {

struct BonePose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }

    // Bones, slot colours and attachments as the file sets them up; forgets
    // attachments set with setAttachment.
    void setToSetupPose();
    // Bones and slot colours to the setup pose, each slot back to the
    // attachment last set on it (or the setup one). Animations apply on top.
    void resetPose();

    BonePose& bonePose(int bone) { return poses_[bone]; }
    const BonePose& bonePose(int bone) const { return poses_[bone]; }

    // Where the root bone's parent space lies in the world (the character's
    // placement; a negative x scale mirrors it).
    void setRootTransform(const Affine2& root) { root_ = root; }
    const Affine2& rootTransform() const { return root_; }
    // Recomputes every bone's world transform from the poses and the root.
    void updateWorldTransforms();

    const Affine2& boneWorld(int bone) const { return world_[bone]; }
    Vec2 boneWorldPosition(int bone) const { return {world_[bone].tx, world_[bone].ty}; }
    std::optional<Vec2> boneWorldPosition(std::string_view bone) const;
    // Direction of the bone's x axis in the world, degrees counter-clockwise.
    float boneWorldRotation(int bone) const;

    // Shows the named attachment of the slot from now on, in every animation
    // that does not key this slot; an empty name hides the slot. False (and
    // nothing changes) when the slot or the attachment does not exist.
    bool setAttachment(std::string_view slot, std::string_view attachment);
    bool setAttachment(int slot, std::string_view attachment);
    // Name of the attachment the slot shows now; empty when hidden.
    std::string_view attachment(std::string_view slot) const;

    // Used by animations: what the slot shows in this pose only.
    void showAttachment(int slot, int attachmentIndex) { slots_[slot].shown = attachmentIndex; }
    void setSlotColor(int slot, Color c) { slots_[slot].color = c; }
    Color slotColor(int slot) const { return slots_[slot].color; }

    void setTint(Color tint) { tint_ = tint; }
    Color tint() const { return tint_; }

    // Appends one quad per visible slot, back to front. Call after
    // updateWorldTransforms. Allocates only when `out` must grow.
    void collectQuads(std::vector<SkeletonQuad>& out) const;

private:
    struct SlotState {
        int base = -1;  // attachment when no animation keys the slot
        int shown = -1; // attachment in the current pose
        Color color;
    };

    std::shared_ptr<const SkeletonData> data_;
    std::vector<BonePose> poses_;
    std::vector<Affine2> world_;
    std::vector<SlotState> slots_;
    Affine2 root_;
    Color tint_;
};

} // namespace gb
