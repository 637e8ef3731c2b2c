#pragma once
// A skeleton drawn on the canvas (the hero models of the menus), with the
// calls the world's skeleton component offers: animations on tracks, events,
// attachments by slot, a whole-skeleton tint. The skeleton's root sits at
// the object's pivot; skeleton units are canvas-world units (100 canvas
// pixels), so art keeps its pixel size at scale 1. It plays on game time
// unless `unscaledTime` is set.

#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonQuad.h"
#include "platform/ui/Graphic.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gb {

class SkeletonGraphic : public Graphic {
    GB_COMPONENT(SkeletonGraphic)
public:
    std::string skeletonName; // assets/skeletons/<name>.json
    std::string animation;    // started on track 0 when the skeleton loads
    bool loop = true;
    float timeScale = 1;
    bool unscaledTime = false;

    SkeletonGraphic() { raycastTarget = false; }
    void fields(Fields& f) override;
    void dumpExtra(nlohmann::json& out) const override;
    void awake() override { ensureLoaded(); }
    void update() override;
    void draw(UiDrawContext& ctx) override;

    // nullptr when the skeleton did not load or has no such animation.
    const TrackEntry* setAnimation(int track, std::string_view name, bool loop);
    const TrackEntry* current(int track) const;
    void setTimeScale(float s);
    float getTimeScale() const { return timeScale; }
    void setEventCallback(AnimationState::EventCallback cb);
    bool setAttachment(std::string_view slot, std::string_view attachment);
    void setTint(Color c);
    Color getTint() const;
    std::optional<float> animationDuration(std::string_view name) const;

    bool loaded() const { return skeleton_ != nullptr; }
    Skeleton* skeleton() { return skeleton_.get(); }
    AnimationState* state() { return state_.get(); }

private:
    bool ensureLoaded();

    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    std::vector<SkeletonQuad> quads_;
    bool triedLoading_ = false;
};

// Skeleton files are read once and shared by every graphic showing them.
std::shared_ptr<const SkeletonData> loadUiSkeleton(std::string_view name);

} // namespace gb
