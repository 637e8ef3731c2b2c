/*
 * Places a background layer from the main camera's position, offset by the layer's own starting
 * point. start records the camera and that point; after that, place runs from the render system's
 * callback, or from lateUpdate when there was no render system to listen to.
 */
#include "services/scenery/MoveBgr.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/scene2d/RenderSystem.h"

namespace gb {

void MoveBgr::fields(Fields& f) {
    f("parallaxEff", parallaxEff)("cam", cam)("starpos", starpos)("starposy", starposy);
}

void MoveBgr::onEnable() {
    if (auto* rs = RenderSystem::of(gameObject().world())) {
        rs->addListener(*this);
        listening_ = true;
    }
}

void MoveBgr::onDisable() {
    if (auto* rs = RenderSystem::of(gameObject().world())) rs->removeListener(*this);
    listening_ = false;
}

void MoveBgr::start() {
    if (Camera* c = Camera::main()) cam = &c->gameObject();
    const Vec3 p = gameObject().position();
    starpos = p.x;
    starposy = p.y;
    started_ = true;
}

// Without the drawing system nobody reports the camera's move: follow at
// the end of the frame's own work instead.
void MoveBgr::lateUpdate() {
    if (!listening_) place();
}

void MoveBgr::afterCameraMoved() {
    place();
}

void MoveBgr::place() {
    GameObject* c = cam.get();
    // A call that comes before start is ignored, since moving the layer then would change the
    // position start is about to record.
    if (!started_ || !c) return;
    const Vec3 at = c->position();
    const Vec3 p = gameObject().position();
    // With parallaxEff 0.2, starpos 1 and starposy 2, a camera at (10, 10) puts the layer at x 3,
    // y 5; its z is kept.
    gameObject().setPosition({at.x * parallaxEff + starpos, at.y * (0.5f - parallaxEff) + starposy, p.z});
}

} // namespace gb
