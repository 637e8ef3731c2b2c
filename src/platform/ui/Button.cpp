/*
 * Turns pointer events and calls from code into clicks and keeps the graphic's tint in step with
 * the button's state. click tests interactability itself, so each route obeys it, then runs the
 * action list before the callbacks. Refreshing the tint every lateUpdate picks up changes in
 * groups above or fields set directly.
 */
#include "platform/ui/Button.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

#include <nlohmann/json.hpp>

namespace gb {

void Button::fields(Fields& f) {
    f("interactable", interactable)("targetGraphic", targetGraphic);
    f("normalColor", normalColor)("pressedColor", pressedColor)("disabledColor", disabledColor);
    actionListField(f, "onClick", onClickActions);
}

void Button::dumpExtra(nlohmann::json& out) const {
    out["interactable"] = interactable;
}

void Button::onEnable() {
    refreshTint();
}

void Button::onDisable() {
    pressCount_ = 0;
    heldLook_ = false;
    refreshTint();
}

void Button::setInteractable(bool on) {
    interactable = on;
    if (!on) pressCount_ = 0;
    refreshTint();
}

bool Button::isInteractable() const {
    return interactable && isActiveAndEnabled() && groupInteractable(gameObject());
}

bool Button::click() {
    if (!isInteractable()) return false;
    invokeActions(onClickActions);
    // A callback may add callbacks: index, and stop at the count we began with.
    const std::size_t n = callbacks_.size();
    // The second test covers a callback that clears the list: its size becomes 0 and the loop
    // ends.
    for (std::size_t i = 0; i < n && i < callbacks_.size(); ++i) {
        const auto f = callbacks_[i];
        (*f)();
    }
    return true;
}

void Button::setHeldLook(bool held) {
    heldLook_ = held && isInteractable();
    refreshTint();
}

void Button::onPointerDown(const PointerEvent&) {
    if (!isInteractable()) return;
    ++pressCount_;
    refreshTint();
}

void Button::onPointerUp(const PointerEvent&) {
    // Turning the button off zeroes the count while a pointer may still be down, and its later
    // release must not take it below 0.
    if (pressCount_ > 0) --pressCount_;
    refreshTint();
}

void Button::onPointerClick(const PointerEvent&) {
    click();
}

Graphic* Button::graphic() const {
    if (GameObject* o = targetGraphic.get()) return o->getComponent<Graphic>();
    return gameObject().getComponent<Graphic>();
}

void Button::refreshTint() {
    Graphic* g = graphic();
    if (!g) return;
    // Leaves out isActiveAndEnabled, so disabling just the component does not bring the disabled
    // colour.
    const bool on = interactable && groupInteractable(gameObject());
    g->setStateTint(Color(!on ? disabledColor : pressed() ? pressedColor : normalColor));
}

} // namespace gb
