#pragma once
// The effect pack's screen shake: a component on a camera's object that
// shakes the drawn view by a strength vector. ScreenShake::request reaches
// the one on the main camera and does nothing when there is none.

#include "platform/core/Math.h"
#include "platform/scene2d/Camera.h"
#include "platform/scene2d/ShakeStack.h"

namespace gb {

class ScreenShake : public CameraEffect {
    GB_COMPONENT(ScreenShake)
public:
    ScreenShake();

    float unitsPerStrength = 0.12f; // world units of peak offset per unit of strength
    float duration = 0.35f;         // seconds of game time
    float frequency = 24;
    float decay = 1.5f;

    void fields(Fields& f) override;

    // Shakes by strength.x horizontally and strength.y vertically (z is
    // the view axis and has no effect in 2D).
    void shake(Vec3 strength);
    // The main camera's ScreenShake shakes; false when there is none.
    static bool request(Vec3 strength);

    Vec2 offset() const { return shakes_.offset(); }
    bool shaking() const { return shakes_.running(); }

    void cameraStep(Camera& camera, float dt, float realDt) override;

private:
    ShakeStack shakes_;
};

} // namespace gb
