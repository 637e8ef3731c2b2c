#pragma once
// Keyboard and gamepad play on the battle screen, through the same controls
// the fingers use, by the binding table (KeyBindings.h):
// - running left or right moves the joystick's output (and its knob) to -1,
//   0 or +1, both ways at once stand still; a finger on the joystick wins
//   while it holds it, and the keys take over again when it lets go;
// - attack, the three skills and jump click Skill0 ... Skill4 and pause
//   clicks the pause button, once per press, through the button's own
//   action list; a button that is not interactable refuses the click, and
//   a locked one says so (LockedPress).
// A key reaches only what a finger could: while a dialog covers the
// controls (the pause dialog, the revival offer, the end of the level) the
// fight's keys do nothing and the joystick stands still; the dialog's keys
// are the menus' (MenuKeys).
// Keys and pads held together count once (HeldActions).

#include "heroes/controls/HeldActions.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/ui/Pointer.h"

namespace gb {

class JoyStickNew;

class BattleKeys : public Component, public KeyListener {
    GB_COMPONENT(BattleKeys)
public:
    ComponentRef<JoyStickNew> joystick; // default: the first in the scene
    ObjectRef Skill0, Skill1, Skill2, Skill3, Skill4;
    ObjectRef pause;

    void fields(Fields& f) override;
    void start() override;
    void update() override { applyDirection(); }
    void onDisable() override;

    void onKeyEvent(const InputEvent& e) override;
    // -1, 0 or +1 from the keys, d-pads and sticks held now.
    int direction() const;

private:
    ObjectRef* buttonFor(Action a);
    void press(ObjectRef& target, bool down);
    void apply(const HeldActions::Changes& changes);
    void applyDirection();
    bool touched() const;
    // Nothing else of the interface lies over the object's centre.
    bool uncovered(const GameObject& o) const;

    HeldActions held_{kBattleActions};
    int applied_ = 0; // what the keys last gave the joystick
};

} // namespace gb
