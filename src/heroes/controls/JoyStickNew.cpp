/*
 * Turns a finger on the joystick area into a knob position and the run direction. A press or drag
 * stores the touch and calls placeKnob, which clamps the knob's x and lets CheckHorizotal read the
 * output off the knob. Release resets both; checkTouch, true in between, is also what BattleKeys
 * reads to leave the stick to the finger.
 */
#include "heroes/controls/JoyStickNew.h"

namespace gb {

void JoyStickNew::fields(Fields& f) {
    f("CenterReference", CenterReference)("stick", stick)("xMin", xMin)("xMax", xMax);
    f("horizotal", horizotal);
    f.record("touch", touch, [](Fields& r, TouchRecord& t) { t.fields(r); });
    f("idTouch", idTouch)("checkTouch", checkTouch);
}

void JoyStickNew::placeKnob(const TouchRecord& t) {
    GameObject* knob = stick.get();
    GameObject* centre = CenterReference.get();
    GameObject* lo = xMin.get();
    GameObject* hi = xMax.get();
    // Without all four references neither the knob nor the output changes.
    if (!knob || !centre || !lo || !hi) return;
    const float x = t.worldPosition.x;
    const float y = centre->position().y;
    if (x < lo->position().x) {
        knob->setPosition({lo->position().x, y, 0});
    } else if (x > hi->position().x) {
        knob->setPosition({hi->position().x, y, 0});
    } else {
        knob->setPosition({x, y, 0});
    }
    CheckHorizotal();
}

void JoyStickNew::CheckHorizotal() {
    GameObject* knob = stick.get();
    GameObject* centre = CenterReference.get();
    if (!knob || !centre) return;
    const float kx = knob->position().x, cx = centre->position().x;
    horizotal = kx < cx ? -1.f : kx > cx ? 1.f : 0.f;
}

void JoyStickNew::onPointerDown(const PointerEvent& e) {
    idTouch = e.pointerId;
    checkTouch = true;
    touch = TouchRecord::from(e);
    placeKnob(touch);
}

void JoyStickNew::onDrag(const PointerEvent&) {
    if (!checkTouch) return;
    touch = followedTouch(gameObject(), idTouch, touch);
    placeKnob(touch);
}

void JoyStickNew::onPointerUp(const PointerEvent&) {
    if (GameObject* knob = stick.get())
        if (GameObject* centre = CenterReference.get()) knob->setPosition(centre->position());
    // Set directly, so the output stops even when the knob or centre is missing.
    horizotal = 0;
    checkTouch = false;
}

} // namespace gb
