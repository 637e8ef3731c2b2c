#include "platform/scene2d/SpriteRenderer.h"

#include "platform/core/Fields.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace gb {
namespace {
constexpr float kPixelsPerUnit = 100;
constexpr int kMaxTiles = 4096;

// What is left of the rows [top, bottom) once the hidden bands are taken out: at most one piece
// more than there are bands (they are few: the ground, the foot of the hills).
struct Pieces {
    std::array<ScreenRows, 8> rows;
    int count = 0;
};

Pieces uncovered(ScreenRows whole, std::span<const ScreenRows> hidden) {
    Pieces p;
    p.rows[0] = whole;
    p.count = 1;
    for (const ScreenRows& h : hidden) {
        Pieces next;
        for (int i = 0; i < p.count; ++i) {
            const ScreenRows r = p.rows[static_cast<std::size_t>(i)];
            // Too many pieces: keep the rest whole rather than lose any of it.
            const bool room = next.count + 2 <= static_cast<int>(next.rows.size());
            if (!room || h.bottom <= r.top || h.top >= r.bottom) {
                if (next.count < static_cast<int>(next.rows.size()))
                    next.rows[static_cast<std::size_t>(next.count++)] = r;
                continue;
            }
            if (h.top > r.top) next.rows[static_cast<std::size_t>(next.count++)] = {r.top, h.top};
            if (h.bottom < r.bottom) next.rows[static_cast<std::size_t>(next.count++)] = {h.bottom, r.bottom};
        }
        p = next;
    }
    return p;
}

} // namespace

void SpriteRenderer::fields(Fields& f) {
    if (f.dumping()) return;
    f("sprite", sprite)("color", color)("flipX", flipX)("flipY", flipY)("size", size)("pivot", pivot)(
        "tiled", tiled)("tileSize", tileSize);
    drawableFields(f);
}

std::optional<SpriteRenderer::Layout> SpriteRenderer::layout(const Sprite& s) const {
    const Vec2 native{static_cast<float>(s.width) / kPixelsPerUnit,
                      static_cast<float>(s.height) / kPixelsPerUnit};
    Layout l;
    l.w = size.x > 0 ? size.x : native.x;
    l.h = size.y > 0 ? size.y : native.y;
    if (l.w <= 0 || l.h <= 0) return std::nullopt;
    l.left = -pivot.x * l.w;
    l.top = (1 - pivot.y) * l.h;
    l.tw = l.w;
    l.th = l.h;
    if (!tiled || !s.valid() || s.missing) return l;
    const float tw = tileSize.x > 0 ? tileSize.x : native.x;
    const float th = tileSize.y > 0 ? tileSize.y : native.y;
    if (tw <= 0 || th <= 0) return std::nullopt;
    const int nx = std::max(1, static_cast<int>(std::ceil(l.w / tw - 1e-4f)));
    const int ny = std::max(1, static_cast<int>(std::ceil(l.h / th - 1e-4f)));
    if (static_cast<long>(nx) * ny > kMaxTiles) return l; // drawn stretched instead
    l.tw = tw;
    l.th = th;
    l.nx = nx;
    l.ny = ny;
    l.tiles = true;
    return l;
}

std::optional<ScreenRows> SpriteRenderer::opaqueRows(const DrawContext& ctx) const {
    // Only a sprite given a size as wide as the output can cover rows edge to edge: the test that
    // turns away almost every sprite comes first.
    if (!sprite || color.a != 255 || size.x <= 0) return std::nullopt;
    const Affine2 m = gameObject().worldMatrix();
    if (m.b != 0 || m.c != 0) return std::nullopt; // turned: its rows are not the output's
    if (std::abs(m.a) * size.x * ctx.view.ppu < ctx.view.width) return std::nullopt;
    const Sprite s = ctx.renderer.sprite(sprite.name);
    if (!s.valid() || s.missing || s.height <= 0) return std::nullopt;
    const Rect rows = ctx.renderer.opaqueRows(s);
    const auto l = layout(s);
    if (rows.h <= 0 || !l) return std::nullopt;

    // The opaque band in the object's units (y up): within one row of tiles (the last maybe cut),
    // or the whole box when the image is opaque from top to bottom.
    float bandTop = l->top, bandBottom = l->top - l->h;
    if (l->ny == 1) {
        bandTop = l->top - rows.y * l->th;
        bandBottom = std::max(l->top - l->h, l->top - (rows.y + rows.h) * l->th);
    } else if (rows.y > 0 || rows.h < 1) {
        return std::nullopt;
    }
    const float sx = flipX ? -1.f : 1.f, sy = flipY ? -1.f : 1.f;
    auto toScreen = [&](float x, float y) { return ctx.view.toScreen(m.apply({x * sx, y * sy})); };
    const Vec2 a = toScreen(l->left, bandTop), b = toScreen(l->left + l->w, bandBottom);
    // A texel and a pixel kept back on every side: the filter blends the band's edge texels with
    // their neighbours, and a pixel is drawn where its centre falls.
    const float texelY = l->th / static_cast<float>(s.height) * std::abs(m.d) * ctx.view.ppu + 1;
    const float texelX = l->tw / static_cast<float>(std::max(1, s.width)) * std::abs(m.a) * ctx.view.ppu + 1;
    if (std::min(a.x, b.x) + texelX > 0 || std::max(a.x, b.x) - texelX < ctx.view.width) return std::nullopt;
    const ScreenRows band{std::min(a.y, b.y) + texelY, std::max(a.y, b.y) - texelY};
    if (band.top >= band.bottom) return std::nullopt;
    return band;
}

void SpriteRenderer::draw(DrawContext& ctx) {
    const Sprite s = sprite ? ctx.renderer.sprite(sprite.name) : Sprite{};
    const auto l = layout(s);
    if (!l) return;

    const Affine2 m = gameObject().worldMatrix();
    const float sx = flipX ? -1.f : 1.f, sy = flipY ? -1.f : 1.f;
    auto toScreen = [&](float x, float y) { return ctx.view.toScreen(m.apply({x * sx, y * sy})); };
    const Color tint(color);
    // The clear margins of the image are left undrawn, and so are rows something drawn later
    // covers with opaque pixels (only when unturned, so rows stay rows): the same picture, fewer
    // pixels filled.
    const Rect shows = ctx.renderer.visiblePart(s);
    const bool unturned = m.b == 0 && m.c == 0;

    auto piece = [&](float x0, float y0, float x1, float y1, Rect uv) {
        ctx.renderer.drawQuad(s, {toScreen(x0, y0), toScreen(x1, y0), toScreen(x1, y1), toScreen(x0, y1)},
                              tint, uv);
    };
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
        if (ctx.hidden.empty() || !unturned) {
            piece(x0, y0, x1, y1, uv);
            return;
        }
        const float s0 = toScreen(x0, y0).y, s1 = toScreen(x0, y1).y;
        if (s0 == s1) return;
        const Pieces left = uncovered({std::min(s0, s1), std::max(s0, s1)}, ctx.hidden);
        for (int i = 0; i < left.count; ++i) {
            const ScreenRows r = left.rows[static_cast<std::size_t>(i)];
            // The piece's edges back in the object's units and the image's, in the quad's own order.
            float ta = (r.top - s0) / (s1 - s0), tb = (r.bottom - s0) / (s1 - s0);
            if (ta > tb) std::swap(ta, tb);
            const bool whole = ta <= 0 && tb >= 1;
            if (whole) {
                piece(x0, y0, x1, y1, uv);
                continue;
            }
            ta = std::max(ta, 0.f);
            tb = std::min(tb, 1.f);
            piece(x0, y0 + (y1 - y0) * ta, x1, y0 + (y1 - y0) * tb,
                  Rect{uv.x, uv.y + uv.h * ta, uv.w, uv.h * (tb - ta)});
        }
    };

    if (!l->tiles) {
        quad(l->left, l->top, l->left + l->w, l->top - l->h, {0, 0, 1, 1});
        return;
    }
    // Rows from the top down, tiles from the left; the last ones are cut.
    for (int j = 0; j < l->ny; ++j) {
        const float y0 = l->top - static_cast<float>(j) * l->th;
        const float y1 = std::max(l->top - l->h, y0 - l->th);
        // Float rounding can put a full tile's span a hair over 1, and SDL
        // rejects a whole geometry call with such texture coordinates.
        const float vh = std::min(1.f, (y0 - y1) / l->th);
        for (int i = 0; i < l->nx; ++i) {
            const float x0 = l->left + static_cast<float>(i) * l->tw;
            const float x1 = std::min(l->left + l->w, x0 + l->tw);
            quad(x0, y0, x1, y1, {0, 0, std::min(1.f, (x1 - x0) / l->tw), vh});
        }
    }
}

} // namespace gb
