#pragma once
// Slow motion: DoSlowMotion drops the time scale to slowDownFactor, and
// while a TimeSlowMotion is active the scale climbs back to 1 by
// 1 / slowDownLength each second of real time. No scene carries one: its
// climb would also lift a pause (time scale 0) within two seconds. The
// physics keeps its fixed step of 0.02 s of game time.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace gb {

class TimeSlowMotion : public Component {
    GB_COMPONENT(TimeSlowMotion)
public:
    static inline float slowDownFactor = 0.1f;
    float slowDownLength = 2;

    void fields(Fields& f) override;
    void update() override;

    static void DoSlowMotion();
};

} // namespace gb
