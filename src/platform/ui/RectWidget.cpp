/*
 * Turns anchors, pivot, size and an offset in canvas pixels into an object's local position, and
 * reads that offset back from where the object stands now. Sizes are worked out on demand by
 * walking up the parents, so a changed size shows at once in everything below it. Positions do not
 * follow by themselves: a setter that changes a size or pivot captures the offsets below it, makes
 * the change, then lays the widgets out again.
 */
#include "platform/ui/RectWidget.h"

#include "platform/ui/Canvas.h"

#include <algorithm>

namespace gb {
namespace {

constexpr float kPpu = CanvasSpace::kPixelsPerUnit;

Vec2 lerp(Vec2 a, Vec2 b, Vec2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}
Vec2 mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

} // namespace

LayoutFrame layoutFrameOf(const GameObject* o) {
    if (!o) return {CanvasSpace{}.size(), {0.5f, 0.5f}};
    // The canvas is tested before the widget, so an object with both lays its children out on the
    // canvas size.
    if (o->getComponent<Canvas>()) return {canvasSpaceOf(*o).size(), {0.5f, 0.5f}};
    if (const RectWidget* w = o->getComponent<RectWidget>()) return {w->rectSize(), w->pivot()};
    // A plain object passes its parent's size on, centred on itself.
    return {layoutFrameOf(o->parent()).size, {0.5f, 0.5f}};
}

void RectWidget::fields(Fields& f) {
    f("anchorMin", anchorMin_)("anchorMax", anchorMax_)("pivot", pivot_)("size", size_);
    if (f.dumping()) {
        f.shown("anchoredPosition", anchoredPosition());
    } else {
        f("anchoredPosition", anchoredPosition_);
    }
}

Vec2 RectWidget::rectSize() const {
    const LayoutFrame parent = layoutFrameOf(gameObject().parent());
    // A parent 400 wide with anchors 0 and 1 and a size of -20 gives 380. Nothing stops the result
    // from going negative.
    return mul(parent.size, anchorMax_ - anchorMin_) + size_;
}

Rect RectWidget::localRect() const {
    const Vec2 s = rectSize();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 RectWidget::anchoredPosition() const {
    // Until the first layout the local position says nothing about the offset, so the stored value
    // stands.
    if (!laidOut_) return anchoredPosition_;
    const LayoutFrame parent = layoutFrameOf(gameObject().parent());
    const Vec2 anchorRef = mul(parent.size, lerp(anchorMin_, anchorMax_, pivot_));
    const Vec2 local = gameObject().localPosition().xy() * kPpu;
    // With a parent 400 wide, its pivot at 0.5, both anchors at 1 and a local x of 1.5 units: 150
    // + 200 - 400 = -50, or 50 pixels left of the right edge.
    return local + mul(parent.size, parent.pivot) - anchorRef;
}

void RectWidget::applyLayout() {
    const LayoutFrame parent = layoutFrameOf(gameObject().parent());
    const Vec2 anchorRef = mul(parent.size, lerp(anchorMin_, anchorMax_, pivot_));
    const Vec2 local = (anchorRef + anchoredPosition_ - mul(parent.size, parent.pivot)) / kPpu;
    const Vec3 old = gameObject().localPosition();
    gameObject().setLocalPosition({local, old.z});
    laidOut_ = true;
}

void RectWidget::captureLayout() {
    if (laidOut_) anchoredPosition_ = anchoredPosition();
}

void collectWidgets(const GameObject& root, std::vector<RectWidget*>& out) {
    if (RectWidget* w = root.getComponent<RectWidget>()) out.push_back(w);
    std::vector<const GameObject*> queue{&root};
    // Walks by index because push_back may move the queue's storage. The root's own widget comes
    // first, which changeKeepingChildren relies on.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const auto& ch : queue[i]->children()) {
            if (ch->pendingDestroy()) continue;
            if (RectWidget* w = ch->getComponent<RectWidget>()) out.push_back(w);
            queue.push_back(ch.get());
        }
    }
}

// Children keep their offsets from their anchors while this widget changes.
template <class F> void RectWidget::changeKeepingChildren(bool self, F&& change) {
    std::vector<RectWidget*> widgets;
    collectWidgets(gameObject(), widgets);
    if (!self && !widgets.empty() && widgets.front() == this) widgets.erase(widgets.begin());
    // Offsets must be read before the change, since they are computed from the parent's present
    // size and pivot.
    for (RectWidget* w : widgets)
        w->captureLayout();
    change();
    for (RectWidget* w : widgets)
        if (w == this || w->laidOut_) w->applyLayout();
}

void RectWidget::setAnchors(Vec2 min, Vec2 max) {
    changeKeepingChildren(true, [&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectWidget::setPivot(Vec2 p) {
    changeKeepingChildren(true, [&] { pivot_ = p; });
}

void RectWidget::setSize(Vec2 s) {
    // The object's own position does not depend on its size.
    changeKeepingChildren(false, [&] { size_ = s; });
}

void RectWidget::setAnchoredPosition(Vec2 p) {
    // Size and pivot stay as they are, so the children need no new layout.
    anchoredPosition_ = p;
    applyLayout();
}

Rect rectOnCanvas(const GameObject& o) {
    const CanvasSpace space = canvasSpaceOf(o);
    const Affine2 m = space.worldToCanvasMatrix() * o.worldMatrix();
    Rect local{};
    if (const RectWidget* w = o.getComponent<RectWidget>()) local = w->localRect();
    // All four corners are transformed because a turned rectangle can have its extremes at any of
    // them.
    const Vec2 corners[4] = {{local.x, local.y},
                             {local.x + local.w, local.y},
                             {local.x + local.w, local.y + local.h},
                             {local.x, local.y + local.h}};
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vec2 c : corners) {
        const Vec2 p = m.apply(c / kPpu);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

} // namespace gb
