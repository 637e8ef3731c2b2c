/*
 * Opens the object's own collider on enable, then leaves a routine to close it once `time` has
 * passed; an object without a collider is left alone.
 */
#include "enemies/HitPulse.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"

namespace gb {

void HitPulse::fields(Fields& f) {
    f("time", time);
}

void HitPulse::onEnable() {
    setOpen(true);
    startRoutine(closeLater());
}

Routine HitPulse::closeLater() {
    co_await wait(time);
    setOpen(false);
}

void HitPulse::setOpen(bool open) {
    if (auto* volume = gameObject().getComponent<Collider2D>()) volume->setEnabled(open);
}

} // namespace gb
