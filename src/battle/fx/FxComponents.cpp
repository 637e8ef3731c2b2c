/*
 * Puts six small presentation components into the shared component registry, so that one call at
 * start-up makes all of them known to it.
 */
#include "battle/fx/FxComponents.h"

#include "battle/fx/Bob.h"
#include "battle/fx/ButtonRow.h"
#include "battle/fx/FloatUp.h"
#include "battle/fx/FollowCamera.h"
#include "battle/fx/PopIn.h"
#include "battle/fx/ReplayOnShow.h"
#include "platform/core/ComponentRegistry.h"

namespace gb {

void registerBattleFxComponents() {
    auto& r = ComponentRegistry::instance();
    r.add<FloatUp>();
    r.add<FollowCamera>();
    r.add<ReplayOnShow>();
    r.add<Bob>();
    r.add<PopIn>();
    r.add<ButtonRow>();
}

} // namespace gb
