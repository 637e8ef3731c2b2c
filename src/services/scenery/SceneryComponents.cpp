/*
 * Adds four scenery component types to the shared registry; another type needs its own line here
 * to be registered along with them.
 */
#include "services/scenery/SceneryComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "services/scenery/DeadTime.h"
#include "services/scenery/DelayOff.h"
#include "services/scenery/MoveBgr.h"
#include "services/scenery/Rotate.h"

namespace gb {

void registerSceneryComponents() {
    auto& r = ComponentRegistry::instance();
    r.add<MoveBgr>();
    r.add<Rotate>();
    r.add<DelayOff>();
    r.add<DeadTime>();
}

} // namespace gb
