/*
 * Sorts each press into a click or a cancelled slide. The press saves the scale and position that
 * the later steps need, a drag past the limit sets b_drag and restores the scale, and the release
 * runs the actions only if b_drag is still clear.
 */
#include "heroes/controls/UIButtonScalse.h"

#include "platform/ui/RectWidget.h"

namespace gb {

void UIButtonScalse::fields(Fields& f) {
    f("b_drag", b_drag)("PosTouchFirst", PosTouchFirst)("LocalScaleFirst", LocalScaleFirst);
    f.shown("RectButton", std::vector<float>{RectButton.x, RectButton.y, RectButton.w, RectButton.h});
    f("b_RealTime", b_RealTime)("ratio", ratio);
    actionListField(f, "Event", Event);
}

void UIButtonScalse::start() {
    RectButton = rectOnCanvas(gameObject());
}

void UIButtonScalse::onPointerDown(const PointerEvent& e) {
    LocalScaleFirst = gameObject().localScale();
    PosTouchFirst = Vec3(e.worldPosition, 0);
    gameObject().setLocalScale(LocalScaleFirst * ratio);
}

void UIButtonScalse::onDrag(const PointerEvent& e) {
    if (b_drag) return;
    // The limit is 0.2 - 0.0001 = 0.1999, measured from the press point, not from the previous
    // drag.
    if (distance(PosTouchFirst, Vec3(e.worldPosition, 0)) >= kSlideCancel - kSlideTolerance) {
        b_drag = true;
        gameObject().setLocalScale(LocalScaleFirst);
    }
}

void UIButtonScalse::onPointerUp(const PointerEvent& e) {
    if (!b_drag) {
        gameObject().setLocalScale(LocalScaleFirst);
        // A press called off (the window lost focus) is not a click.
        if (!e.cancelled) invokeEvent();
    } else {
        // onDrag has already restored the scale, so only the flag is reset for the next press.
        b_drag = false;
    }
}

} // namespace gb
