#pragma once
// A background layer that moves with the camera for parallax. Each frame,
// after the camera has moved, it sits at
//   x = camera x * parallaxEff + starpos,  y = camera y * (0.5 - parallaxEff) + starposy.

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/scene2d/Camera.h"

namespace gb {

class MoveBgr : public Component, public CameraListener {
    GB_COMPONENT(MoveBgr)
public:
    float parallaxEff = 0;
    ObjectRef cam;      // the main camera's object, taken on the first frame
    float starpos = 0;  // own x on the first frame
    float starposy = 0; // own y on the first frame

    void fields(Fields& f) override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void lateUpdate() override;
    void afterCameraMoved() override;

private:
    void place();
    bool started_ = false;
    bool listening_ = false; // told by the drawing system after the camera moved
};

} // namespace gb
