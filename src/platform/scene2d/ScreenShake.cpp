/*
 * Turns strength vectors into shakes on a ShakeStack and adds their summed offset to the camera's
 * view offset, which RenderSystem zeroes before the effects run.
 */
#include "platform/scene2d/ScreenShake.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"

namespace gb {
namespace {
std::uint32_t g_seed = 0x2545f491u;
} // namespace

// Each instance moves the seed on, so two of them do not wobble alike.
ScreenShake::ScreenShake() : shakes_(g_seed += 0x7f4a7c15u) {}

void ScreenShake::fields(Fields& f) {
    if (f.dumping()) return;
    f("unitsPerStrength", unitsPerStrength)("duration", duration)("frequency", frequency)("decay", decay);
}

void ScreenShake::shake(Vec3 strength) {
    ShakePreset p;
    p.strength = Vec2{strength.x, strength.y} * unitsPerStrength;
    p.duration = duration;
    p.frequency = frequency;
    p.decay = decay;
    shakes_.start(p);
}

bool ScreenShake::request(Vec3 strength) {
    Camera* cam = Camera::main();
    if (!cam) return false;
    auto* s = cam->gameObject().getComponent<ScreenShake>();
    if (!s || !s->isActiveAndEnabled()) return false;
    s->shake(strength);
    return true;
}

void ScreenShake::cameraStep(Camera& camera, float dt, float /*realDt*/) {
    // While game time stands still, the last offset is held.
    const Vec2 o = dt > 0 ? shakes_.step(dt) : shakes_.offset();
    camera.setViewOffset(camera.viewOffset() + o);
}

} // namespace gb
