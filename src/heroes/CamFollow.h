#pragma once
// A small follow-and-shake camera of the game's own, for scenes that want it
// instead of the camera package: it keeps the offset it starts with from the
// object tagged "Player", closing in with critically damped smoothing, and
// can shake itself around where a shake begins. The battle camera uses the
// package; nothing in the battle calls this one.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/ObjectRef.h"

namespace gb {

class CamFollow : public Component {
    GB_COMPONENT(CamFollow)
public:
    static CamFollow* instance; // the camera follower started last

    ObjectRef playerTransform; // where the hero's position is read from
    Vec3 velocity{};           // state of the smoothing
    Vec3 originalDistance{};   // camera minus hero, taken on the first frame
    float smoothTime = 0.1f;   // seconds
    float shakeDuration = 0.1f;
    float shakeAmount = 0.2f;    // world units
    float decreaseFactor = 0.3f; // how fast a shake uses up its budget
    Vec3 originalPos{};          // where the running shake began
    float currentShakeDuration = 0;
    float currentDistance = 0; // kept for the content; never used
    Vec3 defaultPos{};         // the camera on the first frame
    ObjectRef Player;

    void fields(Fields& f) override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // The camera onto the hero plus the offset, at once.
    void FixPosition();
    // Starts a shake of the defaults' size around the camera's position now.
    void ShakeCamera();
    // Back to where the camera stood on the first frame.
    void ResetPos();

private:
    Routine Shake();
};

// One step of critically damped smoothing from `current` to `target` over
// `dt` seconds with smoothing time `smoothTime`; `velocity` carries the
// motion from step to step. It never passes the target.
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt);

} // namespace gb
