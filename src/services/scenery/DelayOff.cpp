#include "services/scenery/DelayOff.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"

namespace gb {

void DelayOff::fields(Fields& f) {
    f("time", time);
}

// Hiding the object stops the wait with it, so showing it again starts anew.
void DelayOff::onEnable() {
    startRoutine(hideLater());
}

Routine DelayOff::hideLater() {
    co_await wait(time);
    gameObject().setActive(false);
}

} // namespace gb
