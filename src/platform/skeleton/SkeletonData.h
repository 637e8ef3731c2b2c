#pragma once
// The immutable part of a character's skeleton, shared by every instance of
// that character: bones, slots, attachments and animations, as read from
// assets/skeletons/<name>.json (the file format is described in FORMAT.md).

#include "platform/core/LoadProblem.h"
#include "platform/core/Math.h"
#include "platform/skeleton/Curves.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gb {

struct BoneData {
    std::string name;
    int parent = -1; // index of a bone listed earlier; -1 for the root
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, length = 0;
};

// One sprite a slot can show, placed in its bone's space.
struct AttachmentData {
    std::string name;
    std::string sprite; // path under art/ without extension
    int slot = -1;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
    // The sprite's corners in bone space: image top-left, top-right,
    // bottom-right, bottom-left.
    std::array<Vec2, 4> corners{};
};

struct SlotData {
    std::string name;
    int bone = -1;
    int setupAttachment = -1; // index into SkeletonData::attachments(), -1 shows nothing
    Color color;
    std::vector<int> attachments; // every attachment this slot can show
};

struct FloatKey {
    float time = 0;
    float value = 0;
    CurveType curve = CurveType::Linear;
};
struct Vec2Key {
    float time = 0;
    Vec2 value;
    CurveType curve = CurveType::Linear;
};
struct ColorKey {
    float time = 0;
    Color value;
    CurveType curve = CurveType::Linear;
};
struct AttachmentKey {
    float time = 0;
    int attachment = -1; // -1 hides the slot
};

struct BoneTimelines {
    int bone = -1;
    std::vector<FloatKey> rotate;   // degrees added to the setup rotation
    std::vector<Vec2Key> translate; // added to the setup position
    std::vector<Vec2Key> scale;     // multiplies the setup scale
};

struct SlotTimelines {
    int slot = -1;
    std::vector<AttachmentKey> attachment;
    std::vector<ColorKey> color; // replaces the setup colour
};

struct EventData {
    float time = 0;
    std::string name;
};

struct AnimationData {
    std::string name;
    float duration = 0;
    std::vector<BoneTimelines> bones;
    std::vector<SlotTimelines> slots;
    std::vector<EventData> events; // by time; events sharing a time keep file order
};

// Gives a sprite's size in pixels, or nullopt when it is not known. Used for
// attachments that do not state their width and height.
using SpriteSizeFn = std::function<std::optional<Vec2>(std::string_view sprite)>;

class SkeletonData {
public:
    // Reads a skeleton file. On any problem returns nullptr and appends every
    // problem found (PATH a JSON pointer such as
    // /animations/stand/bones/hip/rotate/2/time); `displayName` names the file.
    static std::shared_ptr<const SkeletonData> load(const std::filesystem::path& file,
                                                    std::string_view displayName,
                                                    const SpriteSizeFn& spriteSize,
                                                    std::vector<LoadProblem>& problems);
    static std::shared_ptr<const SkeletonData> parse(std::string_view jsonText, std::string_view displayName,
                                                     const SpriteSizeFn& spriteSize,
                                                     std::vector<LoadProblem>& problems);
    static std::shared_ptr<const SkeletonData> fromJson(const nlohmann::json& json,
                                                        std::string_view displayName,
                                                        const SpriteSizeFn& spriteSize,
                                                        std::vector<LoadProblem>& problems);

    const std::string& name() const { return name_; }
    std::span<const BoneData> bones() const { return bones_; }
    std::span<const SlotData> slots() const { return slots_; }
    std::span<const AttachmentData> attachments() const { return attachments_; }
    std::span<const AnimationData> animations() const { return animations_; }

    // -1 / nullptr when there is no such name.
    int findBone(std::string_view name) const;
    int findSlot(std::string_view name) const;
    int findAttachment(int slot, std::string_view name) const;
    const AnimationData* findAnimation(std::string_view name) const;
    // The animation's stored duration in seconds.
    std::optional<float> animationDuration(std::string_view name) const;

private:
    friend class SkeletonParser;
    std::string name_;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<AttachmentData> attachments_;
    std::vector<AnimationData> animations_; // sorted by name
};

} // namespace gb
