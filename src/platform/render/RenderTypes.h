#pragma once
// Plain values the renderer's users pass around: sprite handles, vertices and
// text styles. Nothing here touches SDL, so game-side code may include it.

#include "platform/core/Math.h"

#include <array>
#include <cstdint>

namespace gb {

struct Size {
    int w = 0, h = 0;
    constexpr bool operator==(const Size&) const = default;
};

// A texture the renderer owns: a sprite loaded by name, a rendered string, or
// nothing (untextured drawing). Cheap to copy; a handle to a text texture that
// has since been dropped from the text cache draws nothing.
struct Sprite {
    std::uint32_t texture = 0; // 0: no texture
    std::uint32_t generation = 0;
    int width = 0, height = 0; // pixel size, for "native size"
    bool missing = false;      // the name had no image; draws the magenta marker
    constexpr bool valid() const { return texture != 0; }
    constexpr Size size() const { return {width, height}; }
};

// Screen-space vertex in output pixels; uv 0..1 across the sprite's image.
struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

// Four screen-space corners of a quad: top left, top right, bottom right,
// bottom left of the image (any winding draws).
using QuadCorners = std::array<Vec2, 4>;

// Axis-aligned corners of a rectangle.
constexpr QuadCorners corners(Rect r) {
    return {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x + r.w, r.y + r.h}, Vec2{r.x, r.y + r.h}};
}

// How a textured draw mixes with what lies behind it. Additive brightens
// (glows, sparks, magic); a renderer without premultiplied colour (the
// software fallback) draws it as Alpha.
enum class BlendMode : std::uint8_t { Alpha, Additive };

enum class FontFace : std::uint8_t { Regular, Bold };
enum class TextEffect : std::uint8_t { None, Outline, Shadow };
enum class TextAlign : std::uint8_t { Left, Center, Right };

struct TextStyle {
    FontFace face = FontFace::Regular;
    int size = 24; // pixels
    Color32 color{255, 255, 255, 255};
    TextEffect effect = TextEffect::None;
    Color32 effectColor{0, 0, 0, 255};
    int effectSize = 2;                // outline thickness or shadow offset, pixels
    int wrapWidth = 0;                 // > 0: break lines to fit this width
    TextAlign align = TextAlign::Left; // of wrapped lines
};

// How many named parts of a frame the fill accounting tells apart (Renderer::fillTag).
inline constexpr int kFillTags = 32;

// Texture memory held now (4 bytes a pixel), the most held at once, and how many images were read
// from disk in all.
struct TextureMemory {
    long long atlasBytes = 0; // shared pages of small sprites
    int atlasPages = 0;
    long long artBytes = 0; // art too big for a page, on textures of its own
    int artTextures = 0;
    long long otherBytes = 0; // rendered strings, the missing-art marker
    int otherTextures = 0;
    long long peakBytes = 0;
    std::uint64_t imagesRead = 0;
    constexpr long long bytes() const { return atlasBytes + artBytes + otherBytes; }
};

// Counts of the last finished frame (or of the current one, until present).
struct RenderStats {
    int geometryCalls = 0; // SDL_RenderGeometry calls
    int triangles = 0;
    int textRenders = 0; // strings rasterised because they were not cached
    // Output pixels covered by the triangles drawn (each counted as often as it is drawn over),
    // kept only while fill accounting is on.
    double pixelsFilled = 0;
    // The same pixels by the fill tag that was set when each triangle was drawn.
    std::array<double, kFillTags> pixelsByTag{};
    // Time spent counting them, milliseconds: bookkeeping, not drawing.
    double fillAccountingMs = 0;
};

} // namespace gb
