#include "app/Presentation.h"

#include "platform/core/World.h"
#include "platform/input/InputEvent.h"
#include "platform/render/Renderer.h"

namespace gb {

void addPresentationSystems(World&) {}

void feedInput(World&, const InputEvent&, Vec2) {}

void drawFrame(World&, Renderer& renderer) { renderer.beginFrame(Color{0.08f, 0.06f, 0.12f, 1}); }

std::optional<Vec2> canvasPointOf(World&, GameObject&, Vec2) { return std::nullopt; }

Vec2 canvasToWindow(Vec2 canvas, Vec2 windowSize) {
    const float scale = windowSize.y / 720.f;
    return canvas * scale;
}

} // namespace gb
