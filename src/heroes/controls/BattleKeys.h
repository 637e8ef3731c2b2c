#pragma once
// Keyboard and gamepad play on the battle screen, through the same controls
// the fingers use:
// - A/D, Left/Right, the d-pad and the left stick move the joystick's output
//   (and its knob) to -1, 0 or +1; a finger on the joystick wins while it
//   holds it, and the keys take over again when it lets go;
// - J, K, L, I, Space (gamepad X, B, Y, RB, A) click Skill0 ... Skill4 and
//   Esc (Start) clicks the pause button, through the button's own action
//   list; a button that is not interactable refuses the click.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/ui/Pointer.h"

#include <cstdint>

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
    // -1, 0 or +1 from the keys, d-pad and stick held now.
    int direction() const;

private:
    ObjectRef* buttonFor(const InputEvent& e);
    void press(ObjectRef& target, bool down);
    void applyDirection();
    bool touched() const;

    std::uint8_t leftHeld_ = 0, rightHeld_ = 0; // one bit per key
    float stickX_ = 0;
    int applied_ = 0; // what the keys last gave the joystick
};

} // namespace gb
