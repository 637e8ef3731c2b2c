/*
 * Moves a content widget by dragging, then lets it coast, spring back or stop at the edges. A drag
 * records where the pointer and the content started, and each later drag event places the content
 * from those two points. The late update estimates the velocity while the drag lasts and spends it
 * after release. Edge checks compare content and view as boxes in the view's own pixels, and all
 * moves end in one setter that holds the disabled axes still.
 */
#include "platform/ui/ScrollView.h"

#include "platform/core/SmoothDamp.h"
#include "platform/core/World.h"
#include "platform/ui/CanvasSpace.h"
#include "platform/ui/RectWidget.h"

#include <cmath>
#include <limits>

namespace gb {
namespace {

// How far content dragged past an edge shows: less and less as it goes.
float rubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result approaches the view size but never reaches it. For a view of 400, an overshoot of
    // 100 gives (1 - 1 / 1.1375) * 400, about 48.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.f : 1.f);
}

// A critically damped spring towards target (the usual smooth damp).
float smoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    float out = smoothDampUnclamped(current, target, speed, std::max(0.0001f, smoothTime), dt);
    // True when the step has passed the target, or when there was no distance left to go. The
    // value then lands on the target, and the speed becomes 0 because out already equals it.
    if ((target - current > 0) == (out > target)) {
        out = target;
        speed = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

} // namespace

void ScrollView::fields(Fields& f) {
    f("content", content)("viewport", viewport)("horizontal", horizontal)("vertical", vertical);
    f.named("movementType", movementType,
            {{"unrestricted", Movement::Unrestricted},
             {"elastic", Movement::Elastic},
             {"clamped", Movement::Clamped}});
    f("elasticity", elasticity)("inertia", inertia)("decelerationRate", decelerationRate);
    f.shown("velocity", velocity_);
}

RectWidget* ScrollView::contentWidget() const {
    GameObject* c = content.get();
    return c ? c->getComponent<RectWidget>() : nullptr;
}

GameObject& ScrollView::viewObject() const {
    GameObject* v = viewport.get();
    return v ? *v : gameObject();
}

Vec2 ScrollView::viewLocal(Vec2 world) const {
    return viewObject().worldMatrix().inverse().apply(world) * CanvasSpace::kPixelsPerUnit;
}

ScrollView::Bounds ScrollView::viewBounds() const {
    const RectWidget* w = viewObject().getComponent<RectWidget>();
    const Rect r = w ? w->localRect() : Rect{};
    return {{r.x, r.y}, {r.x + r.w, r.y + r.h}};
}

ScrollView::Bounds ScrollView::contentBounds() const {
    const RectWidget* w = contentWidget();
    if (!w) return {};
    const Rect r = w->localRect();
    const Affine2 toView = viewObject().worldMatrix().inverse() * w->gameObject().worldMatrix();
    constexpr float k = CanvasSpace::kPixelsPerUnit;
    Bounds b{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
             {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
    // Content may be scaled or turned against the view, so the box is taken over all four
    // transformed corners.
    for (Vec2 c : {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x, r.y + r.h}, Vec2{r.x + r.w, r.y + r.h}}) {
        const Vec2 p = toView.apply(c / k) * k;
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // Content smaller than the view behaves as if it filled it, placed by its pivot.
    const Bounds v = viewBounds();
    const Vec2 vs = v.max - v.min;
    for (int axis = 0; axis < 2; ++axis) {
        float& lo = axis == 0 ? b.min.x : b.min.y;
        float& hi = axis == 0 ? b.max.x : b.max.y;
        const float view = axis == 0 ? vs.x : vs.y;
        // Without this padding, small content would always have a gap on one side and be pushed
        // from edge to edge. With a view of 400, content of 300 and pivot 0, hi grows by 100 and
        // the content rests at the low edge; pivot 0.5 adds 50 on both sides.
        const float excess = view - (hi - lo);
        if (excess > 0) {
            const float pivot = axis == 0 ? w->pivot().x : w->pivot().y;
            lo -= excess * pivot;
            hi += excess * (1 - pivot);
        }
    }
    return b;
}

// The delta is counted from where the content is now. With a view of 0..400 and content of
// 0..1000, a delta of 30 opens a gap at the low edge and returns -30, while -700 leaves the high
// edge at 300 and returns 100. The padded bounds are at least as large as the view, so one test
// per side is enough.
Vec2 ScrollView::offsetFor(Vec2 delta) const {
    Vec2 offset{};
    if (movementType == Movement::Unrestricted) return offset;
    const Bounds v = viewBounds();
    const Bounds c = contentBounds();
    const Vec2 lo = c.min + delta, hi = c.max + delta;
    if (horizontal) {
        if (lo.x > v.min.x) {
            offset.x = v.min.x - lo.x;
        } else if (hi.x < v.max.x) {
            offset.x = v.max.x - hi.x;
        }
    }
    if (vertical) {
        if (lo.y > v.min.y) {
            offset.y = v.min.y - lo.y;
        } else if (hi.y < v.max.y) {
            offset.y = v.max.y - hi.y;
        }
    }
    return offset;
}

void ScrollView::setContentPosition(Vec2 p) {
    RectWidget* w = contentWidget();
    if (!w) return;
    const Vec2 now = w->anchoredPosition();
    if (!horizontal) p.x = now.x;
    if (!vertical) p.y = now.y;
    // An unchanged position is not written, which spares a layout.
    if (p != now) w->setAnchoredPosition(p);
}

void ScrollView::reveal(const GameObject& child) {
    RectWidget* w = contentWidget();
    const RectWidget* cw = child.getComponent<RectWidget>();
    if (!w || !cw) return;
    const Rect r = cw->localRect();
    const Affine2 toView = viewObject().worldMatrix().inverse() * child.worldMatrix();
    constexpr float k = CanvasSpace::kPixelsPerUnit;
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 hi{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (Vec2 c : {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x, r.y + r.h}, Vec2{r.x + r.w, r.y + r.h}}) {
        const Vec2 p = toView.apply(c / k) * k;
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    const Bounds v = viewBounds();
    Vec2 shift{};
    for (int axis = 0; axis < 2; ++axis) {
        const float cLo = axis == 0 ? lo.x : lo.y, cHi = axis == 0 ? hi.x : hi.y;
        const float vLo = axis == 0 ? v.min.x : v.min.y, vHi = axis == 0 ? v.max.x : v.max.y;
        float& d = axis == 0 ? shift.x : shift.y;
        // A child at least as large as the view cannot fit inside it, so it is centred. Otherwise
        // the shift is the smallest one that brings the crossed edge in, and a child already
        // inside stays put.
        if (cHi - cLo >= vHi - vLo) {
            d = (vLo + vHi) / 2 - (cLo + cHi) / 2;
        } else if (cLo < vLo) {
            d = vLo - cLo;
        } else if (cHi > vHi) {
            d = vHi - cHi;
        }
    }
    // Leftover speed would carry the child out of view again.
    velocity_ = {};
    setContentPosition(w->anchoredPosition() + shift);
}

void ScrollView::onBeginDrag(const PointerEvent& e) {
    RectWidget* w = contentWidget();
    // The first pointer owns the drag; a second one is ignored until that drag ends.
    if (!w || dragging_) return;
    dragging_ = true;
    dragPointer_ = e.pointerId;
    // From where the finger went down, so the content stays under it.
    pointerStart_ = viewLocal(e.pressWorldPosition);
    contentStart_ = w->anchoredPosition();
    velocity_ = {};
}

void ScrollView::onDrag(const PointerEvent& e) {
    RectWidget* w = contentWidget();
    if (!w || !dragging_ || e.pointerId != dragPointer_) return;
    // Measured from the start of the drag rather than added up per event, so the edge corrections
    // below do not build up.
    const Vec2 delta = viewLocal(e.worldPosition) - pointerStart_;
    Vec2 position = contentStart_ + delta;
    const Vec2 offset = offsetFor(position - w->anchoredPosition());
    // This puts the content exactly at the edge, where clamped movement leaves it. Elastic
    // movement then gives part of the overshoot back: 100 too far in a view of 400 has an offset
    // of -100 and ends about 48 past the edge.
    position += offset;
    if (movementType == Movement::Elastic) {
        const Bounds v = viewBounds();
        if (offset.x != 0) position.x -= rubberDelta(offset.x, v.max.x - v.min.x);
        if (offset.y != 0) position.y -= rubberDelta(offset.y, v.max.y - v.min.y);
    }
    setContentPosition(position);
}

void ScrollView::onEndDrag(const PointerEvent& e) {
    if (e.pointerId != dragPointer_) return;
    dragging_ = false;
    dragPointer_ = -1;
}

void ScrollView::lateUpdate() {
    RectWidget* w = contentWidget();
    if (!w) return;
    const float dt = gameObject().world().time().unscaledDeltaTime;
    // The velocity estimate below divides by dt.
    if (dt <= 0) return;
    const Vec2 offset = offsetFor({});
    if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
        Vec2 position = w->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& pos = axis == 0 ? position.x : position.y;
            float& speed = axis == 0 ? velocity_.x : velocity_.y;
            const float off = axis == 0 ? offset.x : offset.y;
            // The spring acts on an axis that is out of bounds; the other axis may still coast in
            // the same frame.
            if (movementType == Movement::Elastic && off != 0) {
                pos = smoothDamp(pos, pos + off, speed, elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
            } else if (inertia) {
                // Raising the rate to dt makes the slowing independent of the frame rate. At
                // 0.135, a speed of 1000 falls to about 367 after half a second. Below 1 pixel per
                // second it is cut to 0, as the power alone would never get there.
                speed *= std::pow(decelerationRate, dt);
                if (std::fabs(speed) < 1) speed = 0;
                pos += speed * dt;
            } else {
                speed = 0;
            }
        }
        // Checked again with the new position, since the offset above was taken before this
        // frame's move.
        if (movementType == Movement::Clamped) position += offsetFor(position - w->anchoredPosition());
        setContentPosition(position);
    }
    const Vec2 now = w->anchoredPosition();
    if (dragging_ && inertia) {
        const Vec2 fresh = (now - prevPosition_) / dt;
        // Blends in about a sixth of the fresh speed at 60 frames per second and all of it from dt
        // 0.1 up. A finger that rests before letting go so bleeds the speed away.
        const float k = std::min(1.f, dt * 10);
        velocity_ = velocity_ + (fresh - velocity_) * k;
    }
    // Recorded outside drags too, so the first dragged frame is not measured from an old place.
    prevPosition_ = now;
}

} // namespace gb
