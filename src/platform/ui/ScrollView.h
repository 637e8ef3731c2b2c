#pragma once
// A scroll view: dragging moves its content (a RectWidget child, through its
// anchored position) along the enabled directions; let go, the content
// coasts on with its velocity, slowing by the deceleration rate (the part of
// the speed kept after one second), and springs back inside the viewport
// (elastic) or stops at its edges (clamped). Runs on real time, so it works
// while the game is paused. Velocity is in canvas pixels per second.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/ui/Pointer.h"

namespace gb {

class RectWidget;

// Brings a child of a scrolling content into view (the keys' focus moving
// onto a cell scrolled out of sight). A pager on the scroll view's object
// glides to the child's page instead.
class ScrollReveal {
public:
    virtual ~ScrollReveal() = default;
    virtual void reveal(const GameObject& child) = 0;
};

class ScrollView : public Component, public PointerHandler, public ScrollReveal {
    GB_COMPONENT(ScrollView)
public:
    enum class Movement : std::uint8_t { Unrestricted, Elastic, Clamped };

    ObjectRef content;
    ObjectRef viewport; // default: this object
    bool horizontal = true;
    bool vertical = false;
    Movement movementType = Movement::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;

    void fields(Fields& f) override;
    void lateUpdate() override;

    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 v) { velocity_ = v; }
    void stopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }
    RectWidget* contentWidget() const;
    // Moves the content at once so the child's rectangle lies inside the view.
    void reveal(const GameObject& child) override;

    unsigned pointerEvents() const override { return kBeginDrag | kDrag | kEndDrag; }
    void onBeginDrag(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onEndDrag(const PointerEvent& e) override;

private:
    struct Bounds {
        Vec2 min, max;
    };
    GameObject& viewObject() const;
    Vec2 viewLocal(Vec2 world) const; // canvas-world point to viewport pixels
    Bounds viewBounds() const;
    Bounds contentBounds() const;
    // How far the content must move (along enabled axes) to sit inside the
    // view after moving by delta.
    Vec2 offsetFor(Vec2 delta) const;
    void setContentPosition(Vec2 p);

    Vec2 velocity_{};
    Vec2 prevPosition_{};
    Vec2 pointerStart_{};
    Vec2 contentStart_{};
    bool dragging_ = false;
    int dragPointer_ = -1;
};

} // namespace gb
