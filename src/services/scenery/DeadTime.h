#pragma once
// Removes its object deadTime seconds of game time after it is created.

#include "platform/core/Component.h"

namespace gb {

class DeadTime : public Component {
    GB_COMPONENT(DeadTime)
public:
    float deadTime = 0; // seconds, set in the template

    void fields(Fields& f) override;
    void awake() override;
};

} // namespace gb
