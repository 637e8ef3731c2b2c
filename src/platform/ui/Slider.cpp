/*
 * Holds a value within a range, shows it by moving the anchors of a fill and a handle, and sets it
 * from a pointer's position. Pointer input and code both go through setValue, which clamps,
 * redraws, runs the configured actions and then the callbacks, in that order.
 */
#include "platform/ui/Slider.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasSpace.h"
#include "platform/ui/RectWidget.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace gb {

void Slider::fields(Fields& f) {
    f("minValue", minValue)("maxValue", maxValue)("value", value_)("interactable", interactable);
    f("fillRect", fillRect)("handleRect", handleRect);
    actionListField(f, "onValueChanged", onValueChangedActions);
    // The limits are read before this, so the loaded value is held to the loaded range.
    if (f.loading()) value_ = clampValue(value_);
}

void Slider::dumpExtra(nlohmann::json& out) const {
    out["interactable"] = interactable;
}

float Slider::clampValue(float v) const {
    // The limits may be reversed, and std::clamp needs them in order.
    return std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
}

float Slider::normalizedValue() const {
    // An empty range gives 0 instead of dividing by zero. A range of 10 to 0 works too: 7 gives -3
    // / -10 = 0.3.
    return maxValue == minValue ? 0.f : (value_ - minValue) / (maxValue - minValue);
}

bool Slider::isInteractable() const {
    return interactable && isActiveAndEnabled() && groupInteractable(gameObject());
}

void Slider::setValueWithoutNotify(float v) {
    value_ = clampValue(v);
    refreshVisuals();
}

void Slider::setValue(float v) {
    const float nv = clampValue(v);
    // Also ends the loop when a listener sets the same value again.
    if (nv == value_) return;
    value_ = nv;
    refreshVisuals();
    invokeActions(onValueChangedActions, MessageArg(value_));
    const std::size_t n = callbacks_.size();
    // Callbacks added meanwhile wait for the next change, and the second test covers a list that
    // shrinks. The copy keeps a callback alive if the list is altered while it runs.
    for (std::size_t i = 0; i < n && i < callbacks_.size(); ++i) {
        auto f = callbacks_[i];
        f(value_);
    }
}

void Slider::follow(const PointerEvent& e) {
    if (!isInteractable()) return;
    // The track is the handle's parent, else the fill's, because their anchors are fractions of
    // that rectangle.
    GameObject* area = &gameObject();
    if (GameObject* h = handleRect.get(); h && h->parent()) {
        area = h->parent();
    } else if (GameObject* fl = fillRect.get(); fl && fl->parent()) {
        area = fl->parent();
    }
    const RectWidget* w = area->getComponent<RectWidget>();
    if (!w) return;
    const Rect r = w->localRect();
    if (r.w <= 0) return;
    const Vec2 local = area->worldMatrix().inverse().apply(e.worldPosition) * CanvasSpace::kPixelsPerUnit;
    // With r.x -100, width 200 and local x 50, t is 0.75, which on a range of 0 to 10 sets 7.5.
    const float t = std::clamp((local.x - r.x) / r.w, 0.f, 1.f);
    setValue(minValue + (maxValue - minValue) * t);
}

void Slider::refreshVisuals() {
    // The fill spans 0 to t and the handle has both anchors at t; vertical anchors are kept.
    const float t = std::clamp(normalizedValue(), 0.f, 1.f);
    if (GameObject* fo = fillRect.get()) {
        if (RectWidget* w = fo->getComponent<RectWidget>())
            w->setAnchors({0, w->anchorMin().y}, {t, w->anchorMax().y});
    }
    if (GameObject* ho = handleRect.get()) {
        if (RectWidget* w = ho->getComponent<RectWidget>())
            w->setAnchors({t, w->anchorMin().y}, {t, w->anchorMax().y});
    }
}

} // namespace gb
