/*
 * Rebuilds a touch record from the pointer's current position in the UI system, returning the last
 * record unchanged when there is no UI system or no position.
 */
#include "heroes/controls/TouchRecord.h"

#include "platform/core/World.h"
#include "platform/ui/UiSystem.h"

namespace gb {

TouchRecord followedTouch(const GameObject& self, int pointerId, const TouchRecord& last) {
    UiSystem* ui = UiSystem::of(self.world());
    if (!ui) return last;
    const auto pos = ui->pointerPosition(pointerId);
    if (!pos) return last;
    TouchRecord t;
    t.fingerId = pointerId;
    t.position = *pos;
    t.worldPosition = ui->space().canvasToWorld(*pos);
    // A move from x 100 to x 112 gives 12.
    t.deltaPosition = *pos - last.position;
    return t;
}

} // namespace gb
