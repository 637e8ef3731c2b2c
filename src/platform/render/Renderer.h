#pragma once
// The game's one drawing surface: a resizable, high-DPI window, or a headless
// 1280 x 720 frame drawn through the offscreen video driver. Everything is in
// output pixels with the origin at the top left; the canvas and the camera
// turn their own units into these.
//
// Sprites are named by their path under assets/art without ".png", loaded on
// first lookup (or ahead, as a scene loads) and kept until the art is let go
// (as a scene is left). Images are premultiplied on
// load so linear filtering leaves no dark fringes. Small sprites share atlas
// pages, so consecutive draws of different sprites on one page (or of one
// texture) are merged into a single geometry call.

#include "platform/render/RenderTypes.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gb {

struct RendererConfig {
    bool headless = false;
    int width = 1280, height = 720; // headless: the exact output size
    bool fullscreen = false;
    bool vsync = true;         // windowed only
    bool softwareOnly = false; // skip GL (tests, comparisons)
    std::string title = "Gatebreak";
    std::filesystem::path assetsRoot; // holds art/ and fonts/
    // Sprites of at most atlasMaxSprite pixels a side share square pages of
    // atlasPageSize pixels (capped by the GPU); 0 gives every sprite its own
    // texture.
    int atlasPageSize = 2048;
    int atlasMaxSprite = 512;
    // Short strings share the text pages' textures; false gives every string its own texture.
    bool textPages = true;
};

class Renderer {
public:
    // Opens the window (or the headless frame) and the renderer; on failure
    // returns nothing and says why in error.
    static std::optional<Renderer> create(const RendererConfig& config, std::string& error);

    Renderer(Renderer&&) noexcept;
    Renderer& operator=(Renderer&&) noexcept;
    ~Renderer();

    bool headless() const;
    bool accelerated() const; // false on the software fallback
    std::string_view driverName() const;
    Size outputSize() const; // pixels drawn into
    Size windowSize() const; // window coordinates, what pointer positions use
    void setFullscreen(bool on);
    bool fullscreen() const;
    void toggleFullscreen() { setFullscreen(!fullscreen()); }

    void beginFrame(Color clear);
    void present();
    // Waits until everything drawn so far is on the frame (for frame timing).
    void finish();

    // Looks a sprite up by name, loading it the first time. A name with no
    // image is reported once and gives a sprite marked missing, which draws
    // a magenta marker.
    Sprite sprite(std::string_view name);
    // Rises whenever sprites looked up before may have gone (their textures released): a handle
    // kept from a lookup stays good while this stays the same.
    std::uint64_t spriteEpoch() const;
    std::vector<std::string> missingSprites() const;
    // The part of a sprite's image (0..1 across it, y down) outside which it is wholly clear, with
    // a texel to spare for filtering: drawing only that part shows the same. The whole image for
    // sprites not measured (those on atlas pages, texts).
    Rect visiblePart(const Sprite& sprite) const;
    // The longest band of rows of a sprite's image (0..1, y down, the whole width) that is fully
    // opaque: what is drawn behind it does not show. Empty when there is none or it is not known.
    Rect opaqueRows(const Sprite& sprite) const;
    // Loads every sprite under a folder of art at once (a character's parts,
    // say), on one atlas page when they fit on one, so drawing them together
    // takes one geometry call. Returns how many sprites were loaded.
    int preloadFolder(std::string_view folder);
    // Loads the named sprites not loaded yet together (a scene's or a character's), on one atlas
    // page where they fit on one. Returns how many were loaded.
    int preloadSprites(std::span<const std::string> names);
    // Lets every sprite loaded by name go, deleting its texture or atlas page; lookups after load
    // them again. Handles from before are stale (spriteEpoch rises).
    void releaseArt();
    // Between these, sprites looked up and not loaded yet are only noted and draw nothing; the
    // end loads them, with the other names given, together (a scene's first frame drawn this way
    // loads all it shows at once). Returns how many were loaded.
    void beginCollectingSprites();
    int endCollectingSprites(std::span<const std::string> alsoWanted = {});
    int atlasPages() const;
    TextureMemory textureMemory() const;

    // Draws a sprite on four screen corners; uv is the part of the image to
    // show (0..1 across the sprite, clamped to it). An invalid sprite fills the quad with the tint. Additive
    // blending applies to textured quads and batches with alpha ones.
    void drawQuad(const Sprite& sprite, const QuadCorners& corners, Color tint = {}, Rect uv = {0, 0, 1, 1},
                  BlendMode blend = BlendMode::Alpha);
    void drawGeometry(const Sprite& sprite, std::span<const Vertex> vertices, std::span<const int> indices);
    void fillRect(Rect rect, Color color);

    // Clip rectangles nest: each push intersects with the one before.
    void pushClip(Rect rect);
    void popClip();

    // A rendered string as a sprite, valid at least until the next
    // beginFrame. Empty text gives an invalid sprite with the line height.
    Sprite text(std::string_view utf8, const TextStyle& style);
    Size measureText(std::string_view utf8, const TextStyle& style);
    // Draws text so that the point pivot (0..1 of its box) lands on pos.
    void drawText(std::string_view utf8, const TextStyle& style, Vec2 pos, Vec2 pivot = {0, 0},
                  float scale = 1, Color tint = {});

    // Saves what has been drawn since beginFrame as a PNG. Call before
    // present(). Returns false and says why on failure.
    bool saveScreenshot(const std::filesystem::path& path, std::string& error);

    // Merging consecutive draws is on by default; off is for comparisons.
    void setBatching(bool on);
    // Counts the pixels each frame's triangles cover (RenderStats::pixelsFilled); off by default.
    void setFillAccounting(bool on);
    bool fillAccounting() const;
    // Names a part of the frame for the fill accounting (RenderStats::pixelsByTag): the same name
    // gives the same tag; past kFillTags names, the last tag holds the rest. Tag 0 is "other".
    int fillTag(std::string_view name);
    std::string_view fillTagName(int tag) const;
    int fillTagCount() const;
    // The pixels of what is drawn from now on are counted under this tag.
    void setFillTag(int tag);
    // For the benchmark's bare loop: covers `pixels` of the output with `quads` equal squares of
    // one blended texture in one plain SDL geometry call, past everything of this renderer's own,
    // laid out in rows across the output and over it again where they do not fit once. Returns
    // the pixels the squares cover (fill accounting on or off).
    double fillBare(double pixels, int quads);
    const RenderStats& stats() const;
    const RenderStats& lastFrameStats() const;

    struct Impl;

private:
    explicit Renderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace gb
