#pragma once
// The joystick's knob, dragged directly: it follows the touch that pressed
// it along x within xMin..xMax and lets the joystick recompute its output;
// letting go (end of drag or release) puts it back at the centre and the
// joystick's output to 0. The joystick is the first one in the scene, found
// on the first frame.

#include "heroes/controls/TouchRecord.h"
#include "platform/core/Component.h"
#include "platform/ui/Pointer.h"

namespace gb {

class JoyStickNew;

class Stick : public Component, public PointerHandler {
    GB_COMPONENT(Stick)
public:
    ObjectRef xMin, xMax;
    ObjectRef CenterReference;
    ComponentRef<JoyStickNew> joy;
    TouchRecord touch;
    int numberTouch = 0;
    bool checkTouch = false;

    void fields(Fields& f) override;
    void start() override;

    unsigned pointerEvents() const override { return kPointerDown | kDrag | kEndDrag | kPointerUp; }
    bool usesDragThreshold() const override { return false; }
    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onEndDrag(const PointerEvent&) override { letGo(); }
    void onPointerUp(const PointerEvent&) override { letGo(); }

private:
    void letGo();
};

} // namespace gb
