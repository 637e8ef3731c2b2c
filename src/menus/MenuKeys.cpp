/*
 * Turns key events into moves of the interface focus. onKeyEvent feeds each event to held_, acts
 * at once on every action that went down, and notes a pressed direction in repeating_; update then
 * repeats that direction when nextRepeat_ comes. Both go through act, which does nothing without a
 * FocusNavigator.
 */
#include "menus/MenuKeys.h"

#include "platform/core/Fields.h"
#include "platform/core/World.h"
#include "platform/ui/Focus.h"

namespace gb {
namespace {

bool isDirection(Action a) {
    return a == Action::MenuUp || a == Action::MenuDown || a == Action::MenuLeft || a == Action::MenuRight;
}

} // namespace

void MenuKeys::fields(Fields& f) {
    f("repeatDelay", repeatDelay)("repeatEvery", repeatEvery);
}

void MenuKeys::act(Action a) {
    FocusNavigator* nav = FocusNavigator::of(world());
    if (!nav) return;
    using D = FocusNavigator::Direction;
    switch (a) {
    case Action::MenuUp:
        nav->move(D::Up);
        break;
    case Action::MenuDown:
        nav->move(D::Down);
        break;
    case Action::MenuLeft:
        nav->move(D::Left);
        break;
    case Action::MenuRight:
        nav->move(D::Right);
        break;
    case Action::MenuPress:
        nav->press();
        break;
    case Action::MenuBack:
        nav->back();
        break;
    default:
        break;
    }
}

void MenuKeys::onKeyEvent(const InputEvent& e) {
    for (const HeldActions::Change& c : held_.feed(e)) {
        if (isDirection(c.action)) {
            if (c.down) {
                repeating_ = c.action;
                // With the default timings, a press at 10.00 s moves at once, then at about 10.45
                // and 10.57.
                nextRepeat_ = world().time().unscaledTime + repeatDelay;
            } else if (c.action == repeating_) {
                // Only the latest direction repeats. If Left is held and Up pressed, releasing
                // Left changes nothing, while releasing Up ends the repeat even with Left still
                // down.
                repeating_ = Action::MenuPress;
            }
        }
        if (c.down) act(c.action);
    }
}

void MenuKeys::update() {
    if (!isDirection(repeating_) || !held_.held(repeating_)) return;
    const double now = world().time().unscaledTime;
    if (now < nextRepeat_) return;
    // Set from now rather than from the missed time, so a long frame yields one move, not a burst.
    nextRepeat_ = now + repeatEvery;
    act(repeating_);
}

void MenuKeys::onDisable() {
    // Forgets the held actions, so a direction held at this moment does not go on repeating when
    // the component is enabled again.
    held_.releaseAll();
    repeating_ = Action::MenuPress;
}

} // namespace gb
