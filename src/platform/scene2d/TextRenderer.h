#pragma once
// Text in the world (floating damage numbers, gold gains): a line of text of
// `fontSize` world units, centred on the object by default, never mirrored
// by a negative scale. Answers the message "SetText" (a text, or a number
// written in decimal) and shows `text` in scene dumps.

#include "platform/core/Math.h"
#include "platform/scene2d/Drawable.h"

#include <string>

namespace gb {

class TextRenderer : public Drawable {
    GB_COMPONENT(TextRenderer)
public:
    TextRenderer();

    std::string text;
    float fontSize = 0.5f; // world units, the font's pixel size at 100 px per unit
    Color32 color{255, 255, 255, 255};
    bool bold = true;
    bool outline = true;
    Color32 outlineColor{0, 0, 0, 255};
    float outlineWidth = 0.03f; // world units
    Vec2 pivot{0.5f, 0.5f};     // of the text's box, y up

    void setText(std::string t) { text = std::move(t); }
    void setColor(Color c) { color = c.to32(); }

    void fields(Fields& f) override;
    void dumpExtra(nlohmann::json& object) const override;
    void draw(DrawContext& ctx) override;
};

} // namespace gb
