#include "heroes/controls/BattleKeys.h"

#include "heroes/controls/JoyStickNew.h"
#include "heroes/controls/Stick.h"
#include "heroes/controls/UIButtonScalse.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"

#include <string_view>

namespace gb {
namespace {

// Direction keys, each with its own bit so two held keys count once.
int leftBit(std::string_view key, bool pad) {
    if (pad) return key == "dpleft" ? 1 : 0;
    return key == "a" ? 2 : key == "left" ? 4 : 0;
}
int rightBit(std::string_view key, bool pad) {
    if (pad) return key == "dpright" ? 1 : 0;
    return key == "d" ? 2 : key == "right" ? 4 : 0;
}

} // namespace

void BattleKeys::fields(Fields& f) {
    f("joystick", joystick);
    f("Skill0", Skill0)("Skill1", Skill1)("Skill2", Skill2)("Skill3", Skill3)("Skill4", Skill4);
    f("pause", pause);
}

void BattleKeys::start() {
    if (!joystick)
        if (JoyStickNew* j = gameObject().world().findObjectOfType<JoyStickNew>()) joystick = j->refAs(j);
}

void BattleKeys::onDisable() {
    leftHeld_ = rightHeld_ = 0;
    stickX_ = 0;
    applyDirection();
}

int BattleKeys::direction() const {
    const int keys = (rightHeld_ ? 1 : 0) - (leftHeld_ ? 1 : 0);
    if (keys != 0) return keys;
    return stickX_ > 0 ? 1 : stickX_ < 0 ? -1 : 0;
}

bool BattleKeys::touched() const {
    const JoyStickNew* j = joystick.get();
    if (!j) return false;
    if (j->checkTouch) return true;
    if (GameObject* knob = j->stick.get())
        if (const Stick* s = knob->getComponent<Stick>(); s && s->checkTouch) return true;
    return false;
}

void BattleKeys::applyDirection() {
    JoyStickNew* j = joystick.get();
    if (!j) return;
    if (touched()) {
        applied_ = 0; // the finger owns the output until it lets go
        return;
    }
    const int dir = direction();
    if (dir == applied_) return;
    applied_ = dir;
    j->horizotal = static_cast<float>(dir);
    // The knob shows it too: at an end of its travel, or back at rest.
    GameObject* knob = j->stick.get();
    GameObject* centre = j->CenterReference.get();
    GameObject* end = dir < 0 ? j->xMin.get() : dir > 0 ? j->xMax.get() : centre;
    if (knob && centre && end)
        knob->setPosition({end->position().x, centre->position().y, centre->position().z});
}

ObjectRef* BattleKeys::buttonFor(const InputEvent& e) {
    const std::string_view k = e.name();
    if (e.type == InputEventType::KeyDown || e.type == InputEventType::KeyUp) {
        if (k == "j") return &Skill0;
        if (k == "k") return &Skill1;
        if (k == "l") return &Skill2;
        if (k == "i") return &Skill3;
        if (k == "space") return &Skill4;
        if (k == "escape") return &pause;
        return nullptr;
    }
    if (k == "x") return &Skill0;
    if (k == "b") return &Skill1;
    if (k == "y") return &Skill2;
    if (k == "rightshoulder") return &Skill3;
    if (k == "a") return &Skill4;
    if (k == "start") return &pause;
    return nullptr;
}

void BattleKeys::press(ObjectRef& target, bool down) {
    GameObject* o = target.get();
    if (!o || !o->activeInHierarchy()) return;
    if (Button* b = o->getComponent<Button>()) {
        b->setHeldLook(down);
        if (down) b->click(); // refused while not interactable
        return;
    }
    if (UIButtonScalse* s = o->getComponent<UIButtonScalse>(); s && down && s->isActiveAndEnabled())
        s->invokeEvent();
}

void BattleKeys::onKeyEvent(const InputEvent& e) {
    using T = InputEventType;
    switch (e.type) {
    case T::KeyDown:
    case T::KeyUp:
    case T::GamepadButtonDown:
    case T::GamepadButtonUp: {
        const bool down = e.type == T::KeyDown || e.type == T::GamepadButtonDown;
        const bool pad = e.type == T::GamepadButtonDown || e.type == T::GamepadButtonUp;
        const int l = leftBit(e.name(), pad) << (pad ? 4 : 0), r = rightBit(e.name(), pad) << (pad ? 4 : 0);
        if (l || r) {
            auto& held = l ? leftHeld_ : rightHeld_;
            const auto bit = static_cast<std::uint8_t>(l | r);
            held = static_cast<std::uint8_t>(down ? held | bit : held & ~bit);
            applyDirection();
        } else if (ObjectRef* b = buttonFor(e)) {
            press(*b, down);
        }
        break;
    }
    case T::GamepadAxis:
        stickX_ = e.value;
        applyDirection();
        break;
    case T::FocusLost:
        // Keys let go while the window was away never report it.
        leftHeld_ = rightHeld_ = 0;
        stickX_ = 0;
        applyDirection();
        break;
    default:
        break;
    }
}

} // namespace gb
