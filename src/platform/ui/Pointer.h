#pragma once
// What interface components implement to hear pointers and keys.
//
// A press goes to the top-most raycast target under the pointer and is
// handed up the parent chain to the first object with a component that wants
// it; that object keeps the pointer until release (each pointer on its own,
// so one finger can hold the joystick while another presses a button).
// Order for one pointer: down; begin drag, drag... once it has moved past the
// drag threshold (at once for handlers that use none); up; click (released
// over the object it pressed, without a drag taken over by another object);
// end drag.

#include "platform/core/Math.h"
#include "platform/input/InputEvent.h"

#include <span>

namespace gb {

struct PointerEvent {
    int pointerId = 0;       // 0 the mouse, 1, 2, ... touch fingers
    Vec2 position;           // canvas pixels
    Vec2 worldPosition;      // canvas-world units
    Vec2 pressPosition;      // canvas pixels where this pointer went down
    Vec2 pressWorldPosition; // canvas-world units where it went down
    Vec2 delta;              // canvas pixels since this pointer's previous event
    bool dragging = false;
    // The press was called off (the window lost focus): up and end of drag
    // arrive, but nothing should act as if it were a click.
    bool cancelled = false;
};

enum PointerEventBits : unsigned {
    kPointerDown = 1u << 0,
    kPointerUp = 1u << 1,
    kPointerClick = 1u << 2,
    kBeginDrag = 1u << 3,
    kDrag = 1u << 4,
    kEndDrag = 1u << 5,
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    // Which of the events above this component wants (PointerEventBits).
    virtual unsigned pointerEvents() const = 0;
    // Drags that start with the first movement (joystick, slider) say false.
    virtual bool usesDragThreshold() const { return true; }
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onPointerClick(const PointerEvent&) {}
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}
};

// Hears every key, gamepad and focus event the interface is fed (active and
// enabled components anywhere in the world).
class KeyListener {
public:
    virtual ~KeyListener();
    KeyListener(const KeyListener&) = delete;
    KeyListener& operator=(const KeyListener&) = delete;
    virtual void onKeyEvent(const InputEvent& e) = 0;

    // Every listener alive, in any world, in no order: delivering a key walks these instead of
    // every component of the world.
    static std::span<KeyListener* const> all();

protected:
    KeyListener();
};

} // namespace gb
