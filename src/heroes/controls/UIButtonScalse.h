#pragma once
// A press-feedback button: it shrinks to `ratio` of its scale while pressed
// and runs its `Event` actions on release, unless the finger slid 0.2
// canvas-world units or more from where it pressed (the press is then
// cancelled: the scale comes back and the release does nothing).

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Pointer.h"

#include <vector>

namespace gb {

class UIButtonScalse : public Component, public PointerHandler {
    GB_COMPONENT(UIButtonScalse)
public:
    static constexpr float kSlideCancel = 0.2f; // canvas-world units
    // Pointer positions come from pixels: a slide of 20 canvas pixels may
    // measure a few millionths short of 0.2 and still counts as 0.2.
    static constexpr float kSlideTolerance = 1e-4f;

    bool b_drag = false;
    Vec3 PosTouchFirst{};
    Vec3 LocalScaleFirst{1, 1, 1};
    Rect RectButton{};
    bool b_RealTime = false; // kept for the scenes; nothing reads it
    float ratio = 0.8f;
    std::vector<UiAction> Event;

    void fields(Fields& f) override;
    void start() override;

    // Runs the Event actions (a click).
    void invokeEvent() { invokeActions(Event); }

    unsigned pointerEvents() const override { return kPointerDown | kDrag | kPointerUp; }
    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
};

} // namespace gb
