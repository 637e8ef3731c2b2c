#pragma once
// A text label in its widget rectangle: UTF-8 (Vietnamese included), a font
// size in canvas pixels, bold, colour, alignment, outline or shadow. It
// answers the named message "SetText" (a text, or a number shown in its
// shortest form), which is how static labels get their language.

#include "platform/ui/Graphic.h"

#include <string>
#include <string_view>

namespace gb {

class Text : public Graphic {
    GB_COMPONENT(Text)
public:
    enum class Align : std::uint8_t { Left, Center, Right };
    enum class VAlign : std::uint8_t { Top, Middle, Bottom };
    enum class Effect : std::uint8_t { None, Outline, Shadow };

    std::string text;
    int fontSize = 28; // canvas pixels
    bool bold = false;
    Align alignment = Align::Center;
    VAlign verticalAlignment = VAlign::Middle;
    Effect effect = Effect::None;
    Color32 effectColor{0, 0, 0, 255};
    int effectSize = 2; // canvas pixels
    bool wrap = false;  // break lines to the rectangle's width
    // A line wider than the rectangle is drawn smaller to fit it, down to
    // half the font size (names of any length in any language).
    bool bestFit = false;

    Text();
    void fields(Fields& f) override;
    void dumpExtra(nlohmann::json& out) const override;
    void draw(UiDrawContext& ctx) override;

    void setText(std::string_view t) { text.assign(t); }
    const std::string& getText() const { return text; }
    // The style the renderer rasterises with, at `scale` output pixels per
    // canvas pixel.
    TextStyle style(float scale) const;
};

} // namespace gb
