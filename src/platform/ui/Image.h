#pragma once
// A sprite (or a plain colour when it has none) filling its widget
// rectangle. A filled image shows only part of itself: a bar that grows from
// one side (horizontal, vertical) or a clock hand sweep (radial 360), as the
// health bars and skill cool-down covers do. A sliced image keeps its
// corners unscaled (borders in sprite pixels). Needs a RectWidget.

#include "platform/core/AssetRefs.h"
#include "platform/ui/Graphic.h"

#include <string>
#include <string_view>
#include <vector>

namespace gb {

class Image : public Graphic {
    GB_COMPONENT(Image)
public:
    enum class Type : std::uint8_t { Simple, Sliced, Filled };
    enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };
    // Fill origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top;
    // radial 0 bottom, 1 right, 2 top, 3 left.

    SpriteRef sprite;
    Type imageType = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;
    bool preserveAspect = false;
    std::vector<float> border; // sliced: left, top, right, bottom in sprite pixels

    void fields(Fields& f) override;
    void dumpExtra(nlohmann::json& out) const override;
    void draw(UiDrawContext& ctx) override;

    void setSprite(std::string_view name);
    void setSprite(const SpriteRef& s) { setSprite(std::string_view(s.name)); }
    const std::string& spriteName() const { return sprite.name; }
    void setFillAmount(float f);
    float getFillAmount() const { return fillAmount; }
    // Sizes the widget to the sprite's pixel size (one canvas pixel per
    // sprite pixel). When the size is not known yet it is applied at the
    // next drawing.
    void setNativeSize();

private:
    Sprite resolve(Renderer& r);
    void drawFilled(UiDrawContext& ctx, const Affine2& m, Rect r, const Sprite& s, Color c);
    void drawSliced(UiDrawContext& ctx, const Affine2& m, Rect r, const Sprite& s, Color c);

    bool nativeSizePending_ = false;
};

} // namespace gb
