#pragma once
// The world camera: an orthographic view centred on its object. The main
// camera is the first enabled one. World to window pixels:
//   ppu = height / (2 * orthographicSize)
//   sx = (x - cx) * ppu + width / 2,  sy = height / 2 - (y - cy) * ppu
// The view widens with the window; there is no letterbox.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/RenderTypes.h"
#include "platform/scene2d/WorldView.h"

namespace gb {

class Renderer;

class Camera : public Component {
    GB_COMPONENT(Camera)
public:
    float orthographicSize = 5; // half the view's height, world units
    Color32 backgroundColor{24, 28, 40, 255};

    // The main camera of the current world, or nullptr.
    static Camera* main();

    void fields(Fields& f) override;
    void onEnable() override;
    void onDisable() override;

    // Window pixels (what pointer positions use), origin top left.
    Vec2 worldToScreen(Vec2 world) const;
    Vec2 screenToWorld(Vec2 screen) const;
    // The world point drawn at the middle: the object's position plus the
    // shake offset of this frame.
    Vec2 viewCentre() const;
    // What is visible, in world units (x, y the lower left corner).
    Rect worldRect() const;
    // Width over height of the window.
    float aspect() const;

    // The window and output sizes (they differ on high-density screens).
    // Kept up to date by the RenderSystem; 1280 x 720 until then.
    void setScreenSize(Size window, Size output);
    Size windowSize() const { return window_; }
    Size outputSize() const { return output_; }
    WorldView outputView() const;
    WorldView windowView() const;

    // The drawn view's offset from the object (shakes); set by the camera
    // effects each frame.
    Vec2 viewOffset() const { return viewOffset_; }
    void setViewOffset(Vec2 o) { viewOffset_ = o; }

private:
    WorldView viewFor(Size s) const;
    Size window_{1280, 720};
    Size output_{1280, 720};
    Vec2 viewOffset_{};
};

// Something on a camera's object that moves or decorates the view each frame
// (the follow/zoom/shake package, the effect pack's screen shake).
class CameraEffect : public Component {
public:
    void onEnable() override;
    void onDisable() override;
    // After every lateUpdate: dt is game time, realDt real time. Adds its
    // part of the view offset through camera.setViewOffset.
    virtual void cameraStep(Camera& camera, float dt, float realDt) = 0;
    // Drawn over the world (transitions).
    virtual void drawOverlay(Renderer& /*r*/, Size /*output*/) {}

protected:
    Camera* camera() const;
};

// Told once per frame, after the cameras have moved (parallax layers).
class CameraListener {
public:
    virtual ~CameraListener() = default;
    virtual void afterCameraMoved() = 0;
};

} // namespace gb
