/*
 * Schedules the destruction of its own object on awake, with deadTime as the delay.
 */
#include "services/scenery/DeadTime.h"

#include "platform/core/Fields.h"
#include "platform/core/World.h"

namespace gb {

void DeadTime::fields(Fields& f) {
    f("deadTime", deadTime);
}

void DeadTime::awake() {
    gameObject().world().destroy(&gameObject(), deadTime);
}

} // namespace gb
