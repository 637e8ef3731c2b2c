/*
 * Joins a world to its drawing and interface systems and converts between canvas and window
 * coordinates. Input goes to the interface system alone, while a frame draws the world first and
 * the canvases over it. Both paths pass the screen size on before using a system, and do without a
 * system the world lacks.
 */
#include "app/Presentation.h"

#include "platform/core/World.h"
#include "platform/input/InputEvent.h"
#include "platform/render/Renderer.h"
#include "platform/scene2d/Camera.h"
#include "platform/scene2d/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Focus.h"
#include "platform/ui/RectWidget.h"
#include "platform/ui/UiSystem.h"

namespace gb {

void addPresentationSystems(World& world) {
    world.addSystem(std::make_unique<RenderSystem>(world));
    world.addSystem(std::make_unique<UiSystem>(world));
    world.addSystem(std::make_unique<FocusNavigator>(world));
}

void feedInput(World& world, const InputEvent& e, Vec2 windowSize) {
    if (UiSystem* ui = UiSystem::of(world)) {
        // Only the window size is known here, so the output size already set is handed back
        // unchanged.
        ui->setScreenSize(windowSize, ui->space().output);
        ui->feed(e);
    }
}

void drawFrame(World& world, Renderer& renderer) {
    const Size window = renderer.windowSize();
    const Size output = renderer.outputSize();
    RenderSystem* rs = RenderSystem::of(world);
    renderer.beginFrame(rs ? rs->backgroundColor() : Color{0.08f, 0.06f, 0.12f, 1});
    if (rs) {
        rs->setScreenSize(window, output);
        rs->drawWorld(renderer, RenderSystem::Backdrop::Cleared);
    }
    if (UiSystem* ui = UiSystem::of(world)) {
        ui->setScreenSize(window, output);
        if (renderer.fillAccounting()) renderer.setFillTag(renderer.fillTag("interface"));
        ui->drawCanvases(renderer);
    }
}

std::optional<Vec2> canvasPointOf(World& world, GameObject& o, Vec2 windowSize) {
    // An interface object: the centre of its widget rectangle.
    if (o.getComponentInParent<Canvas>()) {
        const Rect r = rectOnCanvas(o);
        return Vec2{r.x + r.w / 2, r.y + r.h / 2};
    }
    // A world object: where the main camera shows it.
    (void)world;
    if (Camera* cam = Camera::main()) {
        const Vec2 window = cam->worldToScreen(o.position().xy());
        // One factor serves both axes, taken from the height, which must not be zero. In a window
        // 1080 tall, y = 540 becomes 540 * 720 / 1080 = 360.
        return window * (720.f / windowSize.y);
    }
    return std::nullopt;
}

Vec2 canvasToWindow(Vec2 canvas, Vec2 windowSize) {
    // The inverse of the scaling in canvasPointOf: at a height of 1080 the scale is 1.5, so 360
    // becomes 540.
    const float scale = windowSize.y / 720.f;
    return canvas * scale;
}

} // namespace gb
