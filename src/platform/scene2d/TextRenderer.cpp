/*
 * Draws one line of text as a textured quad on the object's transform. The renderer turns the
 * string and a style into a sprite at a stepped pixel size, and the quad scales that sprite back
 * to world units. The text is set by scene fields, directly, or by the "SetText" message.
 */
#include "platform/scene2d/TextRenderer.h"

#include "platform/core/Fields.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace gb {

TextRenderer::TextRenderer() {
    onMessage("SetText", [this](const MessageArg& a) {
        if (auto* s = std::get_if<std::string>(&a)) {
            text = *s;
        } else if (auto* i = std::get_if<int>(&a)) {
            text = std::to_string(*i);
        } else if (auto* f = std::get_if<float>(&a)) {
            text = std::to_string(*f);
        } else {
            // Any other kind of argument empties the text, and draw then shows nothing.
            text.clear();
        }
    });
}

void TextRenderer::fields(Fields& f) {
    if (f.dumping()) return;
    f("text", text)("fontSize", fontSize)("color", color)("bold", bold)("outline", outline)(
        "outlineColor", outlineColor)("outlineWidth", outlineWidth)("pivot", pivot);
    drawableFields(f);
}

void TextRenderer::dumpExtra(nlohmann::json& object) const {
    object["text"] = text;
}

void TextRenderer::draw(DrawContext& ctx) {
    if (text.empty() || fontSize <= 0) return;
    // Rasterise near the size it shows at, in steps, so a zoom does not
    // render the string again every frame.
    const float wanted = fontSize * std::max(100.f, ctx.view.ppu);
    // Rounds up to a multiple of 8 within 8 to 256: fontSize 0.5 at 72 ppu wants 50 and gets 56.
    const int px = std::clamp(static_cast<int>(std::ceil(wanted / 8.f)) * 8, 8, 256);
    const float unitsPerPixel = fontSize / static_cast<float>(px);

    TextStyle style;
    style.face = bold ? FontFace::Bold : FontFace::Regular;
    style.size = px;
    // Alpha stays out of the style and goes into the quad's tint, so a fade keeps the same style
    // and dims the outline too.
    style.color = Color32{color.r, color.g, color.b, 255};
    if (outline) {
        style.effect = TextEffect::Outline;
        style.effectColor = outlineColor;
        // An outline is at least one pixel wide: 0.03 units at size 56 for fontSize 0.5 is 3.36,
        // so 3.
        style.effectSize = std::max(1, static_cast<int>(std::lround(outlineWidth / unitsPerPixel)));
    }
    const Sprite s = ctx.renderer.text(text, style);
    if (!s.valid()) return;

    const float w = static_cast<float>(s.width) * unitsPerPixel,
                h = static_cast<float>(s.height) * unitsPerPixel;
    const Vec2 scale = gameObject().lossyScale();
    // Built from the parts instead of the world matrix, so the absolute scale can drop a mirror
    // while the rotation stays.
    const Affine2 m = Affine2::trs(gameObject().position().xy(), gameObject().rotation(),
                                   {std::fabs(scale.x), std::fabs(scale.y)});
    const float left = -pivot.x * w, top = (1 - pivot.y) * h;
    auto at = [&](float x, float y) { return ctx.view.toScreen(m.apply({x, y})); };
    ctx.renderer.drawQuad(s, {at(left, top), at(left + w, top), at(left + w, top - h), at(left, top - h)},
                          Color{1, 1, 1, static_cast<float>(color.a) / 255.f});
}

} // namespace gb
