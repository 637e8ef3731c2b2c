#pragma once
// The root of an interface tree. Its children are laid out on a canvas 720
// canvas pixels tall and as wide as the window's aspect makes it; several
// canvases draw in the order of their sortOrder, on top of the world. A
// canvas object sits at the origin of canvas-world space (its centre).

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/ui/CanvasSpace.h"

#include <span>

namespace gb {

class Canvas : public Component {
    GB_COMPONENT(Canvas)
public:
    int sortOrder = 0;

    ~Canvas() override;
    void fields(Fields& f) override { f("sortOrder", sortOrder); }
    void awake() override;
    // Every canvas that has woken, in any world, active or not, in no order: finding the
    // canvases walks these instead of every object.
    static std::span<Canvas* const> awakeCanvases();

    const CanvasSpace& space() const { return space_; }
    // Canvas size in canvas pixels (720 tall).
    Vec2 size() const { return space_.size(); }
    // Takes a new window and output size; lays the tree out again when the
    // canvas size changes (each widget keeps its offset from its anchors).
    void setSpace(const CanvasSpace& space);

    Vec2 screenToCanvas(Vec2 windowPx) const { return space_.windowToCanvas(windowPx); }
    Vec2 screenToCanvasWorld(Vec2 windowPx) const { return space_.windowToWorld(windowPx); }
    Vec2 canvasToCanvasWorld(Vec2 canvasPx) const { return space_.canvasToWorld(canvasPx); }
    Vec2 canvasWorldToCanvas(Vec2 world) const { return space_.worldToCanvas(world); }
    Vec2 canvasToScreen(Vec2 canvasPx) const { return space_.canvasToWindow(canvasPx); }
    Vec2 canvasWorldToScreen(Vec2 world) const { return space_.worldToWindow(world); }

private:
    CanvasSpace space_;
};

// The canvas an object belongs to (the top-most one above it), or nullptr.
Canvas* canvasOf(const GameObject& o);
// The space an object's widgets live in: its canvas's, else the interface
// system's, else the 1280 x 720 default.
CanvasSpace canvasSpaceOf(const GameObject& o);

} // namespace gb
