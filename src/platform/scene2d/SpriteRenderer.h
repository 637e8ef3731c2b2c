#pragma once
// A sprite in the world: its native size at 100 px per unit or a given size,
// placed by a pivot (0..1 of the image, (0.5, 0.5) the centre, y up) on the
// object's transform. Tiled, it repeats the image at its native size (or
// tileSize) across `size`: ground strips and walls.

#include "platform/core/AssetRefs.h"
#include "platform/core/Math.h"
#include "platform/render/RenderTypes.h"
#include "platform/scene2d/Drawable.h"

#include <optional>

namespace gb {

class SpriteRenderer : public Drawable {
    GB_COMPONENT(SpriteRenderer)
public:
    SpriteRef sprite; // empty: a plain rectangle of `color`
    Color32 color{255, 255, 255, 255};
    bool flipX = false, flipY = false; // mirror about the pivot
    Vec2 size{};                       // world units; 0 on an axis: native size
    Vec2 pivot{0.5f, 0.5f};
    bool tiled = false;
    Vec2 tileSize{}; // world units of one tile; 0: native size

    void fields(Fields& f) override;
    void draw(DrawContext& ctx) override;
    std::optional<ScreenRows> opaqueRows(const DrawContext& ctx) const override;

    void setSprite(std::string name) { sprite = SpriteRef{std::move(name)}; }
    void setColor(Color c) { color = c.to32(); }

private:
    // The sprite's box in the object's units (y up) and how it tiles.
    struct Layout {
        float w = 0, h = 0, left = 0, top = 0;
        float tw = 0, th = 0; // one tile; the whole box when not tiled
        int nx = 1, ny = 1;
        bool tiles = false;
    };
    std::optional<Layout> layout(const Sprite& s) const;
};

} // namespace gb
