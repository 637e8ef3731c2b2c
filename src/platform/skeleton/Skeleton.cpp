/*
 * Keeps one character's pose in arrays indexed like the bones and slots of its shared data. Data
 * flows from resetPose through the changes animations make to poses, shown attachments and
 * colours; updateWorldTransforms then combines the poses with the root, and collectQuads turns
 * visible slots into tinted quads. Changing a pose or the root leaves the world transforms as they
 * were, so updateWorldTransforms must run before they are read.
 */
#include "platform/skeleton/Skeleton.h"

#include <cmath>

namespace gb {

// data_ is declared before the vectors, so it is already set when their sizes are read through it;
// it must not be null.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), poses_(data_->bones().size()), world_(data_->bones().size()),
      slots_(data_->slots().size()) {
    setToSetupPose();
    updateWorldTransforms();
}

void Skeleton::setToSetupPose() {
    const auto slots = data_->slots();
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots_[i].base = slots[i].setupAttachment;
    resetPose();
}

void Skeleton::resetPose() {
    const auto bones = data_->bones();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const BoneData& b = bones[i];
        poses_[i] = {b.x, b.y, b.rotation, b.scaleX, b.scaleY};
    }
    const auto slots = data_->slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots_[i].shown = slots_[i].base;
        slots_[i].color = slots[i].color;
    }
}

void Skeleton::updateWorldTransforms() {
    const auto bones = data_->bones();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const BonePose& p = poses_[i];
        const Affine2 local = Affine2::trs({p.x, p.y}, p.rotation, {p.scaleX, p.scaleY});
        // Parents come before their children, so theirs is already done.
        world_[i] = (bones[i].parent >= 0 ? world_[bones[i].parent] : root_) * local;
    }
}

std::optional<Vec2> Skeleton::boneWorldPosition(std::string_view bone) const {
    const int i = data_->findBone(bone);
    if (i < 0) return std::nullopt;
    return boneWorldPosition(i);
}

float Skeleton::boneWorldRotation(int bone) const {
    // Uses the x axis alone: a = 0, b = 1 gives 90. The result lies within -180 to 180.
    return std::atan2(world_[bone].b, world_[bone].a) * kRadToDeg;
}

bool Skeleton::setAttachment(std::string_view slot, std::string_view attachment) {
    return setAttachment(data_->findSlot(slot), attachment);
}

bool Skeleton::setAttachment(int slot, std::string_view attachment) {
    if (slot < 0 || slot >= static_cast<int>(slots_.size())) return false;
    int index = -1;
    if (!attachment.empty()) {
        index = data_->findAttachment(slot, attachment);
        if (index < 0) return false;
    }
    // Writing base makes the choice survive resetPose; writing shown makes it visible before the
    // next one.
    slots_[slot].base = index;
    slots_[slot].shown = index;
    return true;
}

std::string_view Skeleton::attachment(std::string_view slot) const {
    const int i = data_->findSlot(slot);
    if (i < 0 || slots_[i].shown < 0) return {};
    return data_->attachments()[slots_[i].shown].name;
}

void Skeleton::collectQuads(std::vector<SkeletonQuad>& out) const {
    const auto slots = data_->slots();
    const auto attachments = data_->attachments();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const SlotState& s = slots_[i];
        if (s.shown < 0) continue;
        const Color color = tint_ * s.color;
        // A slot faded out by its own colour or by the tint adds no quad.
        if (color.a <= 0) continue;
        const AttachmentData& a = attachments[s.shown];
        const Affine2& w = world_[slots[i].bone];
        SkeletonQuad& q = out.emplace_back();
        q.sprite = a.sprite;
        q.attachment = s.shown;
        for (int c = 0; c < 4; ++c)
            q.corners[c] = w.apply(a.corners[c]);
        q.color = color;
    }
}

} // namespace gb
