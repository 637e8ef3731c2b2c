/*
 * Holds an object at an offset from the main camera on the axes chosen. It places itself on being
 * enabled, then relies on the drawing system it listens to, or on its own late update where there
 * is none.
 */
#include "battle/fx/FollowCamera.h"

#include "platform/core/GameObject.h"
#include "platform/scene2d/RenderSystem.h"

namespace gb {

void FollowCamera::fields(Fields& f) {
    f("offset", offset)("followX", followX)("followY", followY);
}

void FollowCamera::onEnable() {
    if (auto* rs = RenderSystem::of(gameObject().world())) {
        rs->addListener(*this);
        listening_ = true;
    }
    place();
}

void FollowCamera::onDisable() {
    if (auto* rs = RenderSystem::of(gameObject().world())) rs->removeListener(*this);
    listening_ = false;
}

// Without the drawing system nobody reports the camera's move.
void FollowCamera::lateUpdate() {
    if (!listening_) place();
}

void FollowCamera::place() {
    const Camera* cam = Camera::main();
    if (!cam) return;
    const Vec3 c = cam->gameObject().position();
    const Vec3 p = gameObject().position();
    // An axis not followed keeps its own value, and depth is never changed.
    gameObject().setPosition({followX ? c.x + offset.x : p.x, followY ? c.y + offset.y : p.y, p.z});
}

} // namespace gb
