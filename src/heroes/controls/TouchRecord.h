#pragma once
// What the on-screen controls remember of the touch they follow.

#include "platform/core/Fields.h"
#include "platform/ui/Pointer.h"

namespace gb {

struct TouchRecord {
    int fingerId = -1;
    Vec2 position;      // canvas pixels
    Vec2 worldPosition; // canvas-world units
    Vec2 deltaPosition; // canvas pixels since the touch's previous event

    static TouchRecord from(const PointerEvent& e) {
        return {e.pointerId, e.position, e.worldPosition, e.delta};
    }
    void fields(Fields& f) {
        f("fingerId", fingerId)("position", position)("worldPosition", worldPosition)("deltaPosition",
                                                                                      deltaPosition);
    }
};

// The followed touch as it is now: the latest event of that pointer, or the
// record kept when the pointer is no longer down.
TouchRecord followedTouch(const GameObject& self, int pointerId, const TouchRecord& last);

} // namespace gb
