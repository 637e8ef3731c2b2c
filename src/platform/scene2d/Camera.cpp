/*
 * Cameras and camera effects add themselves to the world's RenderSystem when enabled and remove
 * themselves when disabled. A camera builds its views from its object's position, an offset and
 * one of two sizes: the window's for converting points, the output's for outputView().
 */
#include "platform/scene2d/Camera.h"

#include "platform/core/Fields.h"
#include "platform/core/World.h"
#include "platform/scene2d/RenderSystem.h"

#include <algorithm>

namespace gb {

// Null when there is no current world or it has no RenderSystem, so callers must check.
Camera* Camera::main() {
    if (!World::hasCurrent()) return nullptr;
    auto* rs = RenderSystem::of(World::current());
    return rs ? rs->mainCamera() : nullptr;
}

void Camera::fields(Fields& f) {
    if (f.dumping()) return;
    f("orthographicSize", orthographicSize)("backgroundColor", backgroundColor);
}

void Camera::onEnable() {
    if (auto* rs = RenderSystem::of(gameObject().world())) rs->add(*this);
}

void Camera::onDisable() {
    if (auto* rs = RenderSystem::of(gameObject().world())) rs->remove(*this);
}

// Each size is taken on its own, and one with a side of zero or less is ignored, so the last
// usable size stays for aspect() to divide by.
void Camera::setScreenSize(Size window, Size output) {
    if (window.w > 0 && window.h > 0) window_ = window;
    if (output.w > 0 && output.h > 0) output_ = output;
}

Vec2 Camera::viewCentre() const {
    return gameObject().position().xy() + viewOffset_;
}

WorldView Camera::viewFor(Size s) const {
    WorldView v;
    v.centre = viewCentre();
    v.width = static_cast<float>(s.w);
    v.height = static_cast<float>(s.h);
    // Pixels per world unit, with orthographicSize as half the visible height: 1080 pixels at size
    // 5 give 1080 / 10 = 108. The lower bound keeps a zero or negative size from dividing by zero
    // or flipping the view.
    v.ppu = v.height / (2.f * std::max(orthographicSize, 1e-4f));
    return v;
}

WorldView Camera::outputView() const {
    return viewFor(output_);
}
WorldView Camera::windowView() const {
    return viewFor(window_);
}

Vec2 Camera::worldToScreen(Vec2 world) const {
    return windowView().toScreen(world);
}
Vec2 Camera::screenToWorld(Vec2 screen) const {
    return windowView().toWorld(screen);
}
Rect Camera::worldRect() const {
    return windowView().worldRect();
}
float Camera::aspect() const {
    return static_cast<float>(window_.w) / static_cast<float>(window_.h);
}

void CameraEffect::onEnable() {
    if (auto* rs = RenderSystem::of(gameObject().world())) rs->add(*this);
}

void CameraEffect::onDisable() {
    if (auto* rs = RenderSystem::of(gameObject().world())) rs->remove(*this);
}

Camera* CameraEffect::camera() const {
    return gameObject().getComponent<Camera>();
}

} // namespace gb
