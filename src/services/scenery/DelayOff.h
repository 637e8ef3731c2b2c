#pragma once
// Hides its object `time` seconds of game time after each time it is shown.

#include "platform/core/Component.h"

namespace gb {

class DelayOff : public Component {
    GB_COMPONENT(DelayOff)
public:
    float time = 0; // seconds, set in the scene

    void fields(Fields& f) override;
    void onEnable() override;

private:
    Routine hideLater();
};

} // namespace gb
