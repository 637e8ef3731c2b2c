#pragma once
// Says "locked" when a locked button is pressed: the button gives a short
// shake and the lock sound plays. A button is locked while its lock cover
// shows and it is not interactable (a skill not bought yet); a button that
// is only cooling down stays quiet. Touches reach it as pointer presses,
// keys and pads through BattleKeys. The shake runs on real time, so it shows
// at any time scale.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/ui/Pointer.h"

namespace gb {

class LockedPress : public Component, public PointerHandler {
    GB_COMPONENT(LockedPress)
public:
    ObjectRef lockCover;   // the cover that shows while the button is locked
    int sound = 9;         // effect index of the lock sound
    float distance = 8;    // canvas pixels the button swings each way
    float duration = 0.3f; // seconds of the shake
    float frequency = 22;  // swings a second

    void fields(Fields& f) override;
    void onDisable() override;

    bool locked() const;
    // A press of the button: the feedback when it is locked. True if given.
    bool Pressed();

    unsigned pointerEvents() const override { return kPointerDown; }
    void onPointerDown(const PointerEvent&) override { Pressed(); }

private:
    Routine shake();
    void settle();

    RoutineHandle shaking_;
    Vec3 rest_{};
};

} // namespace gb
