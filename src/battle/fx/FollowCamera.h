#pragma once
// Keeps its object over the main camera (plus an offset), after the camera
// has moved each frame: ambient weather emitters that must always rain on
// the view, whatever the map's length.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/scene2d/Camera.h"

namespace gb {

class FollowCamera : public Component, public CameraListener {
    GB_COMPONENT(FollowCamera)
public:
    Vec2 offset{};       // world units from the camera's centre
    bool followX = true; // false: that axis keeps the object's own value
    bool followY = true;

    void fields(Fields& f) override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;
    void afterCameraMoved() override { place(); }

private:
    void place();
    bool listening_ = false;
};

} // namespace gb
