/*
 * Turns a string and its style settings into a rasterised sprite and draws it as one quad in the
 * object's rectangle. draw() takes the look from style() in output pixels, has the renderer
 * rasterise the text, shrinks it once if best fit calls for that, then works in canvas pixels to
 * align it before mapping the corners to the output. The string is read afresh on each draw, so a
 * change by message or setText() needs no further call.
 */
#include "platform/ui/Text.h"

#include "platform/core/NumberText.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RectWidget.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

namespace gb {

Text::Text() {
    raycastTarget = false; // labels let presses through to what is under them
    onMessage("SetText", [this](const MessageArg& a) {
        if (const std::string* s = std::get_if<std::string>(&a)) {
            text = *s;
        } else if (const int* i = std::get_if<int>(&a)) {
            text = std::to_string(*i);
        } else if (const float* f = std::get_if<float>(&a)) {
            std::array<char, 32> buf;
            text = formatFloat(*f, buf);
        } else {
            // An argument of any other kind blanks the label, and draw() then returns at once.
            text.clear();
        }
    });
}

void Text::fields(Fields& f) {
    graphicFields(f);
    f("text", text)("fontSize", fontSize)("bold", bold);
    f.named("alignment", alignment,
            {{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}});
    f.named("verticalAlignment", verticalAlignment,
            {{"top", VAlign::Top}, {"middle", VAlign::Middle}, {"bottom", VAlign::Bottom}});
    f.named("effect", effect,
            {{"none", Effect::None}, {"outline", Effect::Outline}, {"shadow", Effect::Shadow}});
    f("effectColor", effectColor)("effectSize", effectSize)("wrap", wrap)("bestFit", bestFit);
}

void Text::dumpExtra(nlohmann::json& out) const {
    Graphic::dumpExtra(out);
    out["text"] = text;
}

TextStyle Text::style(float scale) const {
    TextStyle s;
    s.face = bold ? FontFace::Bold : FontFace::Regular;
    // Rounded to the nearest pixel but never below 1: size 28 at scale 1.5 gives 42, at scale 0 it
    // gives 1.
    s.size = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * scale)));
    s.color = color;
    s.effect = effect == Effect::Outline  ? TextEffect::Outline
               : effect == Effect::Shadow ? TextEffect::Shadow
                                          : TextEffect::None;
    s.effectColor = effectColor;
    s.effectSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(effectSize) * scale)));
    s.align = alignment == Align::Left    ? TextAlign::Left
              : alignment == Align::Right ? TextAlign::Right
                                          : TextAlign::Center;
    return s;
}

void Text::draw(UiDrawContext& ctx) {
    if (text.empty()) return;
    const RectWidget* w = gameObject().getComponent<RectWidget>();
    const Rect r = w ? w->localRect() : Rect{};
    const float scale = ctx.space.outputScale();
    TextStyle st = style(scale);
    // The style is in output pixels, so the width is scaled too; the fraction is cut off to keep
    // lines inside the rectangle.
    if (wrap && r.w > 0) st.wrapWidth = std::max(1, static_cast<int>(r.w * scale));
    Sprite s = ctx.renderer.text(text, st);
    if (bestFit && !wrap && s.valid() && r.w > 0 && static_cast<float>(s.width) > r.w * scale) {
        // A sprite 250 wide in a 200 pixel space gives 0.8, and size 28 becomes 22, rounded down
        // so it does not grow past the edge again. At 500 wide the factor stops at 0.5, and the
        // text may still overflow.
        const float k = std::max(0.5f, r.w * scale / static_cast<float>(s.width));
        st.size = std::max(1, static_cast<int>(std::floor(static_cast<float>(st.size) * k)));
        st.effectSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(st.effectSize) * k)));
        s = ctx.renderer.text(text, st);
    }
    // The scale check also guards the divisions below.
    if (!s.valid() || scale <= 0) return;
    // The rasterised text is in output pixels; place it in canvas pixels.
    const float tw = static_cast<float>(s.width) / scale, th = static_cast<float>(s.height) / scale;
    const float x = alignment == Align::Left    ? r.x
                    : alignment == Align::Right ? r.x + r.w - tw
                                                : r.x + (r.w - tw) / 2;
    // Rectangle y grows upwards here, so the top edge is r.y + r.h.
    const float y = verticalAlignment == VAlign::Top      ? r.y + r.h - th
                    : verticalAlignment == VAlign::Bottom ? r.y
                                                          : r.y + (r.h - th) / 2;
    // style() has already given color to the rasteriser; the quad carries tint_ and the canvas
    // groups' alpha.
    Color c = tint_;
    c.a *= ctx.alpha;
    if (c.a <= 0) return;
    QuadCorners q = UiDrawContext::corners(ctx.localToOutput(gameObject()), {x, y, tw, th});
    // Unscaled and unturned text lands on whole pixels, so it stays sharp.
    const Vec2 across = q[1] - q[0], down = q[3] - q[0];
    if (std::fabs(across.y) < 1e-3f && std::fabs(down.x) < 1e-3f &&
        std::fabs(across.x - static_cast<float>(s.width)) < 0.01f &&
        std::fabs(down.y - static_cast<float>(s.height)) < 0.01f) {
        // One shift for all four corners keeps the size: a first corner at x 10.4 moves the whole
        // quad left by 0.4.
        const Vec2 snap{std::round(q[0].x) - q[0].x, std::round(q[0].y) - q[0].y};
        for (Vec2& p : q)
            p += snap;
    }
    ctx.renderer.drawQuad(s, q, c);
}

} // namespace gb
