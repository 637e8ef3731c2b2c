/*
 * Prepares a graphic's local geometry and colour for the renderer, and its colour for dumps.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"

#include <nlohmann/json.hpp>

namespace gb {

Affine2 UiDrawContext::localToOutput(const GameObject& o) const {
    const float k = 1 / CanvasSpace::kPixelsPerUnit;
    // Applied right to left: canvas pixels to units (50 becomes 0.5), the object's world matrix,
    // then units to output pixels, flipping y.
    return space.worldToOutputMatrix() * o.worldMatrix() * Affine2{k, 0, 0, k, 0, 0};
}

QuadCorners UiDrawContext::corners(const Affine2& m, Rect r) {
    return {m.apply({r.x, r.y + r.h}), m.apply({r.x + r.w, r.y + r.h}), m.apply({r.x + r.w, r.y}),
            m.apply({r.x, r.y})};
}

Color Graphic::drawColor(const UiDrawContext& ctx) const {
    Color c = Color(color) * tint_;
    c.a *= ctx.alpha;
    return c;
}

void Graphic::dumpExtra(nlohmann::json& out) const {
    out["color"] = {color.r, color.g, color.b, color.a};
}

} // namespace gb
