#pragma once
// Layout of an interface object on its parent's rectangle, as on a phone UI:
// two anchors (0..1 across the parent), a pivot (0..1 across the object), a
// size in canvas pixels added to the span between the anchors (the whole
// size when both anchors coincide) and an anchored position, the offset in
// canvas pixels from the anchors to the pivot.
//
// The layout sets the object's local position (canvas-world units) when the
// widget first wakes, when one of these values is set, and when the canvas
// changes size. In between, code and tweens move the object freely: the
// anchored position is read back from where the object is, so a resize keeps
// every widget at its offset from its anchors and so glued to its edges.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

#include <vector>

namespace gb {

class RectWidget : public Component {
    GB_COMPONENT(RectWidget)
public:
    void fields(Fields& f) override;
    void awake() override { applyLayout(); }

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    // The size term (canvas pixels); the rectangle's real size is rectSize().
    Vec2 size() const { return size_; }
    // Offset of the pivot from the anchors, from where the object is now.
    Vec2 anchoredPosition() const;

    void setAnchors(Vec2 min, Vec2 max);
    void setPivot(Vec2 p);
    void setSize(Vec2 s);
    void setAnchoredPosition(Vec2 p);

    // Width and height in canvas pixels.
    Vec2 rectSize() const;
    // The rectangle in canvas pixels in the object's own space, relative to
    // the pivot, y up.
    Rect localRect() const;

    // Layout pass: local position from the anchored position.
    void applyLayout();
    // Reads the anchored position back from the local position (before the
    // sizes it depends on change).
    void captureLayout();
    bool laidOut() const { return laidOut_; }

private:
    template <class F> void changeKeepingChildren(bool self, F&& change);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 size_{100, 100};
    Vec2 anchoredPosition_{};
    bool laidOut_ = false;
};

// Size and pivot of the rectangle the object's children are laid out on:
// its widget's, its canvas's, or (for a plain object) its parent's size
// around its own position.
struct LayoutFrame {
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
};
LayoutFrame layoutFrameOf(const GameObject* o);

// The object's rectangle in canvas pixels (origin top left, y down), the
// bounding box of its widget rectangle as it is placed, scaled and turned
// now; a zero-size rectangle at its position when it has no widget.
Rect rectOnCanvas(const GameObject& o);

// Every RectWidget in the subtree, hidden ones too, parents first.
void collectWidgets(const GameObject& root, std::vector<RectWidget*>& out);

} // namespace gb
