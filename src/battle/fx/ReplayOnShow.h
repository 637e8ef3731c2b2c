#pragma once
// Restarts every particle system at or below its object each time the
// object is shown, so an effect that is switched on and off from time to
// time plays afresh every time.

#include "platform/core/Component.h"

namespace gb {

class ReplayOnShow : public Component {
    GB_COMPONENT(ReplayOnShow)
public:
    void onEnable() override;
};

} // namespace gb
