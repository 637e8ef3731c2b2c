/*
 * Draws a sprite over its RectWidget's rectangle as a whole quad, a cut quad, a radial fan or a
 * grid of nine cells. draw() first resolves the sprite by name, which may also apply a native size
 * left pending, then reads the rectangle and picks the shape. The shape routines work in the
 * object's local space, y up, and one matrix takes their points to output pixels.
 */
#include "platform/ui/Image.h"

#include "platform/core/Assets.h"
#include "platform/render/Renderer.h"
#include "platform/skeleton/SpriteSize.h"
#include "platform/ui/RectWidget.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

namespace gb {

void Image::fields(Fields& f) {
    graphicFields(f);
    f("sprite", sprite);
    f.named("imageType", imageType,
            {{"simple", Type::Simple}, {"sliced", Type::Sliced}, {"filled", Type::Filled}});
    f.named("fillMethod", fillMethod,
            {{"horizontal", FillMethod::Horizontal},
             {"vertical", FillMethod::Vertical},
             {"radial360", FillMethod::Radial360}});
    f("fillOrigin", fillOrigin)("fillClockwise", fillClockwise)("fillAmount", fillAmount);
    f("preserveAspect", preserveAspect)("border", border);
    // Scene data may hold a fill outside 0 to 1; setFillAmount() keeps the same range for callers.
    if (f.loading()) fillAmount = std::clamp(fillAmount, 0.f, 1.f);
}

void Image::dumpExtra(nlohmann::json& out) const {
    Graphic::dumpExtra(out);
    out["sprite"] = sprite.name.empty() ? nlohmann::json() : nlohmann::json(sprite.name);
    nlohmann::json v;
    Fields d(v);
    d.shown("fill", fillAmount);
    out["fill"] = v["fill"];
}

void Image::setSprite(std::string_view name) {
    sprite.name = std::string(name);
    sprite.resolved = nullptr;
}

void Image::setFillAmount(float f) {
    fillAmount = std::clamp(f, 0.f, 1.f);
}

// Sizes the widget from the sprite's file when the catalogue can supply it. Otherwise a flag is
// left, and resolve() sets the size at the first draw that gets a valid sprite.
void Image::setNativeSize() {
    RectWidget* w = gameObject().getComponent<RectWidget>();
    if (!w || sprite.name.empty()) return;
    if (AssetCatalog::hasCurrent()) {
        if (auto px = pngPixelSize(AssetCatalog::current().spritePath(sprite.name))) {
            w->setSize(*px);
            nativeSizePending_ = false;
            return;
        }
    }
    nativeSizePending_ = true;
}

Sprite Image::resolve(Renderer& r) {
    if (sprite.name.empty()) return {};
    const Sprite s = r.sprite(sprite.name);
    if (nativeSizePending_ && s.valid()) {
        nativeSizePending_ = false;
        if (RectWidget* w = gameObject().getComponent<RectWidget>())
            w->setSize({static_cast<float>(s.width), static_cast<float>(s.height)});
    }
    return s;
}

void Image::draw(UiDrawContext& ctx) {
    const RectWidget* w = gameObject().getComponent<RectWidget>();
    if (!w) return;
    // Must come before localRect(), since it may resize the widget, and before the alpha test, so
    // a pending size settles even while the image is transparent.
    const Sprite s = resolve(ctx.renderer);
    const Color c = drawColor(ctx);
    if (c.a <= 0) return;
    Rect r = w->localRect();
    if (preserveAspect && s.valid() && !s.missing && s.width > 0 && s.height > 0 && r.w > 0 && r.h > 0) {
        const float aspect = static_cast<float>(s.width) / static_cast<float>(s.height);
        // The spare length is shared out by the pivot: a square sprite in a 200 x 100 rectangle
        // becomes 100 wide, and pivot x 0.5 moves it 50 to the right while pivot x 0 keeps it at
        // the left edge.
        if (r.w / r.h > aspect) {
            const float nw = r.h * aspect;
            r.x += (r.w - nw) * w->pivot().x;
            r.w = nw;
        } else {
            const float nh = r.w / aspect;
            r.y += (r.h - nh) * w->pivot().y;
            r.h = nh;
        }
    }
    const Affine2 m = ctx.localToOutput(gameObject());
    // A full fill needs no cutting and takes the plain quad below, as does a sliced image whose
    // border list is not four long.
    if (imageType == Type::Filled && fillAmount < 1) {
        drawFilled(ctx, m, r, s, c);
    } else if (imageType == Type::Sliced && border.size() == 4 && s.valid() && !s.missing) {
        drawSliced(ctx, m, r, s, c);
    } else {
        ctx.renderer.drawQuad(s, UiDrawContext::corners(m, r), c);
    }
}

void Image::drawFilled(UiDrawContext& ctx, const Affine2& m, Rect r, const Sprite& s, Color c) {
    const float f = fillAmount;
    if (f <= 0) return;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        Rect part = r;
        Rect uv{0, 0, 1, 1};
        if (fillMethod == FillMethod::Horizontal) {
            part.w = r.w * f;
            uv.w = f;
            // The quad and its texture window are cut alike, so the picture is uncovered, not
            // squeezed: a fill of 0.25 from origin 1 shows the right quarter, with u from 0.75 to
            // 1.
            if (fillOrigin == 1) {
                part.x = r.x + r.w - part.w;
                uv.x = 1 - f;
            }
        } else {
            // Local y runs up, image v runs down.
            part.h = r.h * f;
            uv.h = f;
            // Origin 1 keeps the top, where v already starts at 0. Otherwise the bottom stays: a
            // fill of 0.25 takes v from 0.75 to 1.
            if (fillOrigin == 1) {
                part.y = r.y + r.h - part.h;
            } else {
                uv.y = 1 - f;
            }
        }
        ctx.renderer.drawQuad(s, UiDrawContext::corners(m, part), c, uv);
        return;
    }

    // Radial: a fan from the centre over the part of the rectangle the hand
    // has swept, starting at the origin side.
    const Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
    const float hw = r.w / 2, hh = r.h / 2;
    if (hw <= 0 || hh <= 0) return;
    // Degrees counter-clockwise from the right, as y runs up: origin 0 starts at the bottom, 1
    // right, 2 top, 3 left.
    static constexpr float kStart[4] = {-90, 0, 90, 180};
    const float start = kStart[std::clamp(fillOrigin, 0, 3)];
    const float sweep = 360 * f;
    const float dir = fillClockwise ? -1.f : 1.f;
    // Follows a ray from the centre to whichever side it meets first. The small limits avoid
    // dividing by almost zero when the ray runs parallel to a side.
    auto edgePoint = [&](float deg) {
        const float a = deg * kDegToRad;
        const float cs = std::cos(a), sn = std::sin(a);
        float t = 1e30f;
        if (std::fabs(cs) > 1e-6f) t = std::min(t, hw / std::fabs(cs));
        if (std::fabs(sn) > 1e-6f) t = std::min(t, hh / std::fabs(sn));
        return Vec2{centre.x + cs * t, centre.y + sn * t};
    };
    // Corners lying inside the sweep, in sweep order.
    std::array<float, 4> cornerOffsets{};
    int corners = 0;
    const float cornerAngle = std::atan2(hh, hw) * kRadToDeg;
    for (float ca : {cornerAngle, 180 - cornerAngle, 180 + cornerAngle, 360 - cornerAngle}) {
        // Angle from the start to the corner, measured the way the hand turns and wrapped into 0
        // to 360. On a square, clockwise from the top with half filled, the corners give 45, 315,
        // 225 and 135; only 45 and 135 lie within the sweep of 180.
        float d = std::fmod(dir * (ca - start), 360.f);
        if (d < 0) d += 360;
        if (d > 0 && d < sweep) cornerOffsets[static_cast<std::size_t>(corners++)] = d;
    }
    // Corners were found in counter-clockwise order from the right, not from the start; unsorted,
    // the fan's triangles would cross.
    for (int i = 1; i < corners; ++i) { // at most four: a plain insertion sort
        for (int j = i; j > 0 && cornerOffsets[static_cast<std::size_t>(j - 1)] >
                                     cornerOffsets[static_cast<std::size_t>(j)];
             --j) {
            std::swap(cornerOffsets[static_cast<std::size_t>(j - 1)],
                      cornerOffsets[static_cast<std::size_t>(j)]);
        }
    }

    // Room for the centre, the start, up to four corners and the end; seven points make five
    // triangles, hence 15 indices below.
    std::array<Vec2, 7> pts{};
    int n = 0;
    pts[static_cast<std::size_t>(n++)] = centre;
    pts[static_cast<std::size_t>(n++)] = edgePoint(start);
    for (int i = 0; i < corners; ++i) {
        pts[static_cast<std::size_t>(n++)] =
            edgePoint(start + dir * cornerOffsets[static_cast<std::size_t>(i)]);
    }
    pts[static_cast<std::size_t>(n++)] = edgePoint(start + dir * sweep);

    std::array<Vertex, 7> verts{};
    for (int i = 0; i < n; ++i) {
        const Vec2 p = pts[static_cast<std::size_t>(i)];
        verts[static_cast<std::size_t>(i)] =
            Vertex{m.apply(p), c, {(p.x - r.x) / r.w, 1 - (p.y - r.y) / r.h}};
    }
    std::array<int, 15> idx{};
    int k = 0;
    for (int i = 1; i + 1 < n; ++i) {
        idx[static_cast<std::size_t>(k++)] = 0;
        idx[static_cast<std::size_t>(k++)] = i;
        idx[static_cast<std::size_t>(k++)] = i + 1;
    }
    ctx.renderer.drawGeometry(s, std::span<const Vertex>(verts.data(), static_cast<std::size_t>(n)),
                              std::span<const int>(idx.data(), static_cast<std::size_t>(k)));
}

void Image::drawSliced(UiDrawContext& ctx, const Affine2& m, Rect r, const Sprite& s, Color c) {
    const float sw = static_cast<float>(s.width), sh = static_cast<float>(s.height);
    // Borders in canvas pixels, shrunk together when the rectangle is smaller.
    float l = border[0], t = border[1], rt = border[2], b = border[3];
    // Each axis shrinks by itself: left and right borders of 22 in a rectangle 22 wide are halved
    // to 11 each, leaving the middle column no width.
    const float kx = (l + rt) > r.w && (l + rt) > 0 ? r.w / (l + rt) : 1.f;
    const float ky = (t + b) > r.h && (t + b) > 0 ? r.h / (t + b) : 1.f;
    const float xs[4] = {r.x, r.x + l * kx, r.x + r.w - rt * kx, r.x + r.w};
    const float ys[4] = {r.y + r.h, r.y + r.h - t * ky, r.y + b * ky, r.y}; // top to bottom
    // Texture cuts use the unshrunk borders, so a shrunk corner still shows its whole piece of the
    // sprite.
    const float us[4] = {0, l / sw, 1 - rt / sw, 1};
    const float vs[4] = {0, t / sh, 1 - b / sh, 1};
    std::array<Vertex, 16> verts{};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            verts[static_cast<std::size_t>(row) * 4 + static_cast<std::size_t>(col)] =
                Vertex{m.apply({xs[col], ys[row]}), c, {us[col], vs[row]}};
        }
    }
    std::array<int, 54> idx{};
    int k = 0;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const int a = row * 4 + col;
            // Two triangles per cell, with four vertices to a row: the first cell uses 0, 1, 5 and
            // 0, 5, 4. Nine cells fill all 54 indices.
            for (int i : {a, a + 1, a + 5, a, a + 5, a + 4})
                idx[static_cast<std::size_t>(k++)] = i;
        }
    }
    ctx.renderer.drawGeometry(s, verts, idx);
}

} // namespace gb
