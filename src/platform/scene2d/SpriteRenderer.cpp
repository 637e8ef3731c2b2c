#include "platform/scene2d/SpriteRenderer.h"

#include "platform/core/Fields.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace gb {
namespace {
constexpr float kPixelsPerUnit = 100;
constexpr int kMaxTiles = 4096;
} // namespace

void SpriteRenderer::fields(Fields& f) {
    if (f.dumping()) return;
    f("sprite", sprite)("color", color)("flipX", flipX)("flipY", flipY)("size", size)("pivot", pivot)(
        "tiled", tiled)("tileSize", tileSize);
    drawableFields(f);
}

void SpriteRenderer::draw(DrawContext& ctx) {
    const Sprite s = sprite ? ctx.renderer.sprite(sprite.name) : Sprite{};
    const Vec2 native{static_cast<float>(s.width) / kPixelsPerUnit,
                      static_cast<float>(s.height) / kPixelsPerUnit};
    const float w = size.x > 0 ? size.x : native.x;
    const float h = size.y > 0 ? size.y : native.y;
    if (w <= 0 || h <= 0) return;

    const Affine2 m = gameObject().worldMatrix();
    const float sx = flipX ? -1.f : 1.f, sy = flipY ? -1.f : 1.f;
    auto toScreen = [&](float x, float y) { return ctx.view.toScreen(m.apply({x * sx, y * sy})); };
    const float left = -pivot.x * w, top = (1 - pivot.y) * h;
    const Color tint(color);
    // The clear margins of the image are left undrawn: the same picture, fewer pixels filled.
    const Rect shows = ctx.renderer.visiblePart(s);

    auto quad = [&](float x0, float y0, float x1, float y1, Rect uv) {
        // x0, y0: image top left in local units (y up), x1, y1: bottom right.
        const float u0 = std::max(uv.x, shows.x), u1 = std::min(uv.x + uv.w, shows.x + shows.w);
        const float v0 = std::max(uv.y, shows.y), v1 = std::min(uv.y + uv.h, shows.y + shows.h);
        if (u0 >= u1 || v0 >= v1) return;
        if (u0 != uv.x || u1 != uv.x + uv.w || v0 != uv.y || v1 != uv.y + uv.h) {
            auto atU = [&](float u) { return x0 + (x1 - x0) * (u - uv.x) / uv.w; };
            auto atV = [&](float v) { return y0 + (y1 - y0) * (v - uv.y) / uv.h; };
            const float cx0 = atU(u0), cx1 = atU(u1), cy0 = atV(v0), cy1 = atV(v1);
            x0 = cx0, x1 = cx1, y0 = cy0, y1 = cy1;
            uv = Rect{u0, v0, u1 - u0, v1 - v0};
        }
        ctx.renderer.drawQuad(s, {toScreen(x0, y0), toScreen(x1, y0), toScreen(x1, y1), toScreen(x0, y1)},
                              tint, uv);
    };

    if (!tiled || !s.valid() || s.missing) {
        quad(left, top, left + w, top - h, {0, 0, 1, 1});
        return;
    }
    const float tw = tileSize.x > 0 ? tileSize.x : native.x;
    const float th = tileSize.y > 0 ? tileSize.y : native.y;
    if (tw <= 0 || th <= 0) return;
    const int nx = std::max(1, static_cast<int>(std::ceil(w / tw - 1e-4f)));
    const int ny = std::max(1, static_cast<int>(std::ceil(h / th - 1e-4f)));
    if (static_cast<long>(nx) * ny > kMaxTiles) {
        quad(left, top, left + w, top - h, {0, 0, 1, 1});
        return;
    }
    // Rows from the top down, tiles from the left; the last ones are cut.
    for (int j = 0; j < ny; ++j) {
        const float y0 = top - static_cast<float>(j) * th;
        const float y1 = std::max(top - h, y0 - th);
        // Float rounding can put a full tile's span a hair over 1, and SDL
        // rejects a whole geometry call with such texture coordinates.
        const float vh = std::min(1.f, (y0 - y1) / th);
        for (int i = 0; i < nx; ++i) {
            const float x0 = left + static_cast<float>(i) * tw;
            const float x1 = std::min(left + w, x0 + tw);
            quad(x0, y0, x1, y1, {0, 0, std::min(1.f, (x1 - x0) / tw), vh});
        }
    }
}

} // namespace gb
