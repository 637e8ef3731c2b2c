#pragma once
// Spins its object about the view axis: every physics step the angle z grows
// by step length * speed * chieu degrees (chieu -1 turns clockwise).

#include "platform/core/Component.h"

namespace gb {

class Rotate : public Component {
    GB_COMPONENT(Rotate)
public:
    float speed = 100; // degrees per second
    float chieu = 0;   // direction, set in the scene (1 or -1)
    float z = 0;       // accumulated angle, degrees

    void fields(Fields& f) override;
    void fixedUpdate() override;
};

} // namespace gb
