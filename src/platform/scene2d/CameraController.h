#pragma once
// The camera package, on the camera's object: follows the weighted centre of
// its targets with smoothing (optionally kept inside world bounds), zooms the
// orthographic size over time, shakes the drawn view with presets, and plays
// a short scene-enter transition over the world. Shakes move only the drawn
// view, never the follow state or the object.
//
//   cam->addTarget(hero, 1, 1, 0, {0, 0});
//   cam->enterTransition();
//   cam->zoom(2.7f, 2, Ease::InQuad);
//   cam->shake(gameManager->shake);

#include "platform/core/ObjectRef.h"
#include "platform/scene2d/Camera.h"
#include "platform/scene2d/ShakeStack.h"
#include "platform/tween/Ease.h"

#include <vector>

namespace gb {

class CameraController : public CameraEffect {
    GB_COMPONENT(CameraController)
public:
    enum class Transition { Fade = 0, Iris = 1 };

    CameraController();
    // The package on the main camera, or nullptr.
    static CameraController* main();

    float smoothTime = 0.15f; // seconds to close most of the distance; 0 follows at once
    bool useBounds = false;   // keep the view inside [boundsMin, boundsMax]
    Vec2 boundsMin{-1000, -1000}, boundsMax{1000, 1000};
    float transitionDuration = 0.8f; // real seconds
    Transition transitionStyle = Transition::Iris;
    Color32 transitionColor{0, 0, 0, 255};
    ShakePreset shakePreset; // "shake": the preset shake() uses without one

    void fields(Fields& f) override;

    // Follows `target` (plus offset) with weights hInfluence and
    // vInfluence on the two axes, its weight growing from 0 over `duration`
    // seconds (0: at once). Adding a target again updates it.
    void addTarget(ObjectRef target, float hInfluence = 1, float vInfluence = 1, float duration = 0,
                   Vec2 offset = {});
    // Fades the target's weight out over `duration`, then forgets it.
    void removeTarget(ObjectRef target, float duration = 0);
    void removeAllTargets();
    std::size_t targetCount() const { return targets_.size(); }
    // The point the camera is heading for, if any target has weight.
    bool targetCentre(Vec2& out) const;
    // Moves the camera onto its targets now (no smoothing).
    void centerOnTargets();

    // Changes the camera's orthographic size by `amount` over `duration`
    // seconds of game time; a new zoom starts from the size reached so far.
    void zoom(float amount, float duration, Ease ease = Ease::InQuad);
    bool zooming() const { return zoomActive_; }

    void shake(const ShakePreset& preset);
    void shake() { shake(shakePreset); }
    Vec2 shakeOffset() const { return shakes_.offset(); }
    bool shaking() const { return shakes_.running(); }

    // The scene-enter effect: from fully covered to clear over transitionDuration.
    void enterTransition();
    bool transitionRunning() const { return transitionActive_; }
    // How much of the view the transition still covers, 1 to 0.
    float transitionCover() const;

    void cameraStep(Camera& camera, float dt, float realDt) override;
    void drawOverlay(Renderer& r, Size output) override;

private:
    struct Target {
        ObjectRef object;
        float h = 1, v = 1;
        Vec2 offset;
        float weight = 0, from = 0, to = 1, elapsed = 0, duration = 0;
    };
    Vec2 clampToBounds(const Camera& cam, Vec2 centre) const;
    void follow(Camera& cam, float dt);

    std::vector<Target> targets_;
    Vec2 velocity_{};
    bool zoomActive_ = false;
    float zoomFrom_ = 0, zoomTo_ = 0, zoomElapsed_ = 0, zoomDuration_ = 0;
    Ease zoomEase_ = Ease::InQuad;
    ShakeStack shakes_;
    bool transitionActive_ = false;
    float transitionElapsed_ = 0;
    std::vector<Vertex> irisVertices_;
    std::vector<int> irisIndices_;
};

} // namespace gb
