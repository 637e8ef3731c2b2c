#pragma once
// The menus' keys and gamepad: the menu actions of the binding table drive
// the interface's focus (arrows and the d-pad move it, Enter and A press,
// Esc and B go back). A direction held down repeats after a moment; the
// stick counts only a firm push (kMenuStickTravel).

#include "heroes/controls/HeldActions.h"
#include "platform/core/Component.h"
#include "platform/ui/Pointer.h"

namespace gb {

class MenuKeys : public Component, public KeyListener {
    GB_COMPONENT(MenuKeys)
public:
    float repeatDelay = 0.45f; // real seconds before a held direction repeats
    float repeatEvery = 0.12f;

    MenuKeys() : held_(kMenuActions, kMenuStickTravel) {}
    void fields(Fields& f) override;
    void update() override;
    void onDisable() override;
    void onKeyEvent(const InputEvent& e) override;

private:
    void act(Action a);
    HeldActions held_;
    Action repeating_ = Action::MenuPress; // MenuPress: nothing repeats
    double nextRepeat_ = 0;
};

} // namespace gb
