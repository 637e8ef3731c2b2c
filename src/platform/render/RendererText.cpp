// Text: cached rendered strings drawn as sprites.

#include "platform/render/RendererImpl.h"

namespace gb {

Sprite Renderer::text(std::string_view utf8, const TextStyle& style) {
    return impl_->textCache->get(utf8, style, impl_->batch->stats());
}

Size Renderer::measureText(std::string_view utf8, const TextStyle& style) {
    // A string not yet cached is rasterised here, so drawing it later in the same style finds it
    // ready.
    return text(utf8, style).size();
}

void Renderer::drawText(std::string_view utf8, const TextStyle& style, Vec2 pos, Vec2 pivot, float scale,
                        Color tint) {
    const Sprite s = text(utf8, style);
    if (!s.valid()) return;
    // A 100 x 20 sprite at scale 2, pivot (0.5, 0.5) and position (300, 100) starts at (200, 80).
    const float w = static_cast<float>(s.width) * scale, h = static_cast<float>(s.height) * scale;
    drawQuad(s, corners(Rect{pos.x - pivot.x * w, pos.y - pivot.y * h, w, h}), tint);
}

} // namespace gb
