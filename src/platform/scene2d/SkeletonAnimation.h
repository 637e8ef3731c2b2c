#pragma once
// A character's skeleton in the world: plays assets/skeletons/<skeleton>.json
// on the object's transform (a negative x scale mirrors it). Its time advances
// after every update by the frame's game time times its own time scale, and
// events fire as playback passes their authored times. Scene dumps show
// track 0's animation as `anim`.

#include "platform/render/RenderTypes.h"
#include "platform/scene2d/Drawable.h"
#include "platform/scene2d/PlaysAnimations.h"
#include "platform/skeleton/AfterimageTrail.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gb {

class SkeletonAnimation : public Drawable, public PlaysAnimations {
    GB_COMPONENT(SkeletonAnimation)
public:
    using EventCallback = AnimationState::EventCallback;

    // Read from scene files as "skeleton", "animation", "loop", "timeScale",
    // "afterimage" (and the sorting fields).
    std::string skeletonName;
    std::string startAnimation; // started on track 0 when the skeleton loads
    bool startLoop = true;

    void fields(Fields& f) override;
    void animationsPlayed(std::vector<Use>& out) const override;
    void dumpExtra(nlohmann::json& object) const override;
    void awake() override;
    void start() override;

    // Loaded skeleton (loading on first use), or false with the problem logged.
    bool valid();

    // Starts `name` on a track from its beginning; nullptr (nothing changes)
    // for an unknown animation or track.
    const TrackEntry* setAnimation(int track, std::string_view name, bool loop);
    const TrackEntry* current(int track = 0) const;
    void clearTrack(int track);

    float timeScale() const { return timeScale_; }
    void setTimeScale(float s);

    void setEventCallback(EventCallback callback);
    // Shows the attachment on the slot from now on; false when either is unknown.
    bool setAttachment(std::string_view slot, std::string_view attachment);
    void setTint(Color tint);
    Color tint() const;
    // The animation's stored length in seconds; 0 when there is no such one.
    float animationDuration(std::string_view name) const;
    void setAfterimage(bool on);
    bool afterimage() const { return trail_.enabled(); }

    // The pose of this frame (after the camera moved), or nullopt.
    std::optional<Vec2> boneWorldPosition(std::string_view bone) const;
    const Skeleton* skeleton() const;

    void advance(float dt) override;
    void settle(float dt) override;
    void draw(DrawContext& ctx) override;

private:
    bool load();
    void restart();
    void pose();
    // The pose of this frame is made when something first looks at it (drawing, a bone's
    // position, the afterimage): a character nobody draws is never posed.
    void deferPose();
    void makeDeferredPose() const;
    // Something the pose is made from has changed since it was last made.
    void poseChanged() { ++poseInputs_; }
    void drawQuads(DrawContext& ctx, const std::vector<SkeletonQuad>& quads);

    float timeScale_ = 1;
    bool afterimageField_ = false;
    std::string triedName_; // the name a load was last tried with
    std::shared_ptr<const SkeletonData> data_;
    mutable std::optional<Skeleton> skeleton_;
    std::optional<AnimationState> state_;
    AfterimageTrail trail_;
    mutable std::vector<SkeletonQuad> quads_;
    std::vector<SkeletonQuad> trailQuads_;
    // The pose is made once a frame (after the camera moves) and drawn as it is, unless the
    // character has moved or changed since.
    std::uint64_t poseInputs_ = 0;
    mutable std::uint64_t posedInputs_ = ~std::uint64_t{0};
    mutable Affine2 posedRoot_;
    // The pose settled at the end of the frame, not made yet: the placement, the inputs' count
    // and what each track showed then.
    struct DeferredPose {
        Affine2 root;
        std::uint64_t inputs = 0;
        AnimationState::Samples samples;
    };
    mutable std::optional<DeferredPose> deferred_;
    // The sprite of each attachment, looked up by name on first use with a renderer.
    std::vector<Sprite> sprites_;
    const Renderer* spritesOf_ = nullptr;
    std::uint64_t spritesEpoch_ = 0;
};

} // namespace gb
