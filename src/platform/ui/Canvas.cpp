/*
 * Tracks awake canvases in a shared list, which awake joins and the destructor leaves, and holds
 * each canvas's space. When that space changes size, the widgets collected from its object are
 * laid out again.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/AwakeList.h"
#include "platform/core/World.h"
#include "platform/ui/RectWidget.h"
#include "platform/ui/UiSystem.h"

#include <vector>

namespace gb {

Canvas::~Canvas() {
    AwakeList<Canvas>::remove(this);
}

std::span<Canvas* const> Canvas::awakeCanvases() {
    return AwakeList<Canvas>::all();
}

void Canvas::awake() {
    AwakeList<Canvas>::add(this);
    if (UiSystem* ui = UiSystem::of(gameObject().world())) space_ = ui->space();
    // Canvas-world units have their origin at the canvas centre.
    const Vec3 p = gameObject().position();
    gameObject().setPosition({0, 0, p.z});
}

void Canvas::setSpace(const CanvasSpace& space) {
    if (space == space_) return;
    if (space.size() == space_.size()) {
        space_ = space;
        return;
    }
    std::vector<RectWidget*> widgets;
    collectWidgets(gameObject(), widgets);
    // Every widget captures its layout while space_ is still the old one; only then does space_
    // change and the layouts get applied.
    for (RectWidget* w : widgets)
        w->captureLayout();
    space_ = space;
    for (RectWidget* w : widgets)
        w->applyLayout();
}

Canvas* canvasOf(const GameObject& o) {
    Canvas* found = nullptr;
    // The walk goes on to the root, so with nested canvases the outermost wins.
    for (const GameObject* p = &o; p; p = p->parent())
        if (Canvas* c = p->getComponent<Canvas>()) found = c;
    return found;
}

CanvasSpace canvasSpaceOf(const GameObject& o) {
    if (Canvas* c = canvasOf(o)) return c->space();
    if (UiSystem* ui = UiSystem::of(o.world())) return ui->space();
    return {};
}

} // namespace gb
