/*
 * Keeps one touch bound to the knob from press to release. A press stores the pointer's id, each
 * drag looks up where that pointer is now and moves the knob, and letting go resets both the knob
 * and the joystick. checkTouch guards the sequence: while it is set further presses are ignored,
 * and while it is clear drags are.
 */
#include "heroes/controls/Stick.h"

#include "heroes/controls/JoyStickNew.h"
#include "platform/core/World.h"

namespace gb {

void Stick::fields(Fields& f) {
    f("xMin", xMin)("xMax", xMax)("CenterReference", CenterReference);
    f.shown("joy", joy);
    f.record("touch", touch, [](Fields& r, TouchRecord& t) { t.fields(r); });
    f("numberTouch", numberTouch)("checkTouch", checkTouch);
}

void Stick::start() {
    if (JoyStickNew* j = gameObject().world().findObjectOfType<JoyStickNew>()) joy = j->refAs(j);
}

void Stick::onPointerDown(const PointerEvent& e) {
    if (checkTouch) return;
    checkTouch = true;
    numberTouch = e.pointerId;
    touch = TouchRecord::from(e);
}

void Stick::onDrag(const PointerEvent&) {
    if (!checkTouch) return;
    GameObject* lo = xMin.get();
    GameObject* hi = xMax.get();
    GameObject* centre = CenterReference.get();
    if (!lo || !hi || !centre) return;
    // The old record goes in because the new delta is measured from it, and it comes back when the
    // pointer has no position.
    touch = followedTouch(gameObject(), numberTouch, touch);
    float x = touch.worldPosition.x;
    if (x < lo->position().x) x = lo->position().x;
    if (x > hi->position().x) x = hi->position().x;
    gameObject().setPosition({x, centre->position().y, 0});
    if (JoyStickNew* j = joy.get()) j->CheckHorizotal();
}

void Stick::letGo() {
    if (GameObject* centre = CenterReference.get()) gameObject().setPosition(centre->position());
    if (JoyStickNew* j = joy.get()) j->horizotal = 0;
    checkTouch = false;
}

} // namespace gb
