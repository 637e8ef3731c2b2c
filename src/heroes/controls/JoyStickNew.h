#pragma once
// The battle joystick's touch area. A press puts the knob at the finger's x
// (within xMin..xMax, at the centre's height) and the output `horizotal` is
// -1, 0 or +1 as the knob lies left of, on, or right of the centre: no dead
// zone, a three-valued direction. Dragging keeps following the touch that
// last pressed the area; releasing puts the knob back and the output to 0.
// Positions are canvas-world points; pointer positions become canvas-world
// points through the canvas.

#include "heroes/controls/TouchRecord.h"
#include "platform/core/Component.h"
#include "platform/ui/Pointer.h"

namespace gb {

class JoyStickNew : public Component, public PointerHandler {
    GB_COMPONENT(JoyStickNew)
public:
    ObjectRef CenterReference; // the knob's rest position
    ObjectRef stick;           // the knob
    ObjectRef xMin;            // left end of the knob's travel
    ObjectRef xMax;            // right end of the knob's travel
    float horizotal = 0;       // -1, 0 or +1: what the hero runs by
    TouchRecord touch;
    int idTouch = 0;
    bool checkTouch = false;

    void fields(Fields& f) override;

    // horizotal from the knob's place against the centre.
    void CheckHorizotal();

    unsigned pointerEvents() const override { return kPointerDown | kDrag | kPointerUp; }
    // The knob follows the finger from its first movement.
    bool usesDragThreshold() const override { return false; }
    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;

private:
    void placeKnob(const TouchRecord& t);
};

} // namespace gb
