/*
 * Adds the six control component types to the shared registry; a new control type needs its own
 * line in registerControlComponents before scene files can use it.
 */
#include "heroes/controls/ControlComponents.h"

#include "heroes/controls/BattleKeys.h"
#include "heroes/controls/JoyStickNew.h"
#include "heroes/controls/KeyHint.h"
#include "heroes/controls/LockedPress.h"
#include "heroes/controls/Stick.h"
#include "heroes/controls/UIButtonScalse.h"
#include "platform/core/ComponentRegistry.h"

namespace gb {

void registerControlComponents() {
    auto& r = ComponentRegistry::instance();
    r.add<JoyStickNew>();
    r.add<Stick>();
    r.add<UIButtonScalse>();
    r.add<BattleKeys>();
    r.add<KeyHint>();
    r.add<LockedPress>();
}

} // namespace gb
