/*
 * Turns key and pad events into the joystick output and button clicks a finger would give. held_
 * reduces each event to the actions that went down or up; apply sends button actions to press and
 * leaves running to applyDirection. That one also runs every frame, because a finger or a covering
 * dialog can come or go without a key event. applied_ holds the direction last written, so the
 * joystick is written only when it changes.
 */
#include "heroes/controls/BattleKeys.h"

#include "heroes/controls/JoyStickNew.h"
#include "heroes/controls/LockedPress.h"
#include "heroes/controls/Stick.h"
#include "heroes/controls/UIButtonScalse.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectWidget.h"
#include "platform/ui/UiSystem.h"

namespace gb {

void BattleKeys::fields(Fields& f) {
    f("joystick", joystick);
    f("Skill0", Skill0)("Skill1", Skill1)("Skill2", Skill2)("Skill3", Skill3)("Skill4", Skill4);
    f("pause", pause);
}

void BattleKeys::start() {
    if (!joystick)
        if (JoyStickNew* j = gameObject().world().findObjectOfType<JoyStickNew>()) joystick = j->refAs(j);
}

// Reports every held action as let go, so apply can clear held looks and bring the direction to 0.
void BattleKeys::onDisable() {
    apply(held_.releaseAll());
}

int BattleKeys::direction() const {
    return (held_.held(Action::RunRight) ? 1 : 0) - (held_.held(Action::RunLeft) ? 1 : 0);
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
    // With applied_ back at 0, a key still held counts as a change once the finger lifts, and is
    // written again.
    if (touched()) {
        applied_ = 0; // the finger owns the output until it lets go
        return;
    }
    int dir = direction();
    if (dir != 0 && !uncovered(j->gameObject())) dir = 0;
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

ObjectRef* BattleKeys::buttonFor(Action a) {
    switch (a) {
    case Action::Attack:
        return &Skill0;
    case Action::Skill1:
        return &Skill1;
    case Action::Skill2:
        return &Skill2;
    case Action::Skill3:
        return &Skill3;
    case Action::Jump:
        return &Skill4;
    case Action::Pause:
        return &pause;
    default:
        return nullptr;
    }
}

// Casts at the centre of the object's rectangle; a hit on one of its own descendants still counts
// as uncovered, and so does no hit.
bool BattleKeys::uncovered(const GameObject& o) const {
    UiSystem* ui = UiSystem::of(world());
    if (!ui) return true;
    const Rect r = rectOnCanvas(o);
    const GameObject* top = ui->raycast({r.x + r.w / 2, r.y + r.h / 2});
    return !top || top == &o || top->isDescendantOf(&o);
}

void BattleKeys::press(ObjectRef& target, bool down) {
    GameObject* o = target.get();
    if (!o || !o->activeInHierarchy()) return;
    // Only the press is tested for cover: the release must pass even under a dialog that opened
    // meanwhile, or the held look would stay.
    if (down && !uncovered(*o)) return;
    if (Button* b = o->getComponent<Button>()) {
        b->setHeldLook(down);
        if (down && !b->click()) // refused while not interactable
            if (LockedPress* l = o->getComponent<LockedPress>(); l && l->isActiveAndEnabled()) l->Pressed();
        return;
    }
    if (UIButtonScalse* s = o->getComponent<UIButtonScalse>(); s && down && s->isActiveAndEnabled())
        s->invokeEvent();
}

void BattleKeys::apply(const HeldActions::Changes& changes) {
    bool moved = false;
    for (const HeldActions::Change& c : changes) {
        if (c.action == Action::RunLeft || c.action == Action::RunRight) {
            moved = true;
        } else if (ObjectRef* b = buttonFor(c.action)) {
            press(*b, c.down);
        }
    }
    // held_ is already up to date for the whole event, so one call is enough: a stick flipped from
    // left to right reports two changes but writes +1 once.
    if (moved) applyDirection();
}

void BattleKeys::onKeyEvent(const InputEvent& e) {
    apply(held_.feed(e));
}

} // namespace gb
