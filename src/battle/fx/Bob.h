#pragma once
// A gentle back-and-forth of an object about where it rests (the walk-on
// hint nudging to the right, a floating marker): its local position moves by
// amplitude x sin(2 pi t / period). Real time, so it keeps nudging while the
// game is paused.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace gb {

class Bob : public Component {
    GB_COMPONENT(Bob)
public:
    Vec2 amplitude{0.15f, 0}; // local units (canvas-world units on a canvas)
    float period = 0.8f;      // seconds

    void fields(Fields& f) override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    Vec3 rest_{};
    Vec3 written_{}; // where this component last put the object
    float t_ = 0;
    bool moving_ = false;
};

} // namespace gb
