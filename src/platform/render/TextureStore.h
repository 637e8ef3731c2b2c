#pragma once
// Texture slots behind Sprite handles: sprites loaded from art by name (kept
// until the art is let go, as a scene is left), rendered strings (freed when
// the text cache drops them) and the magenta marker that stands in for missing
// art. Small art sprites share atlas pages; a slot then names its page and its
// place there.

#include "platform/core/SlotPool.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/SdlPtr.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteCoverage.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace gb {

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// The texture behind a handle and the part of it that holds the image.
struct TextureView {
    SDL_Texture* texture = nullptr;
    float u = 0, v = 0, du = 1, dv = 1;
    // A point given across the image (0..1; clamped, so it never reaches a
    // neighbour on the page) as a point of the texture.
    SDL_FPoint map(float x, float y) const {
        return {u + std::clamp(x, 0.f, 1.f) * du, v + std::clamp(y, 0.f, 1.f) * dv};
    }
};

struct AtlasConfig {
    int pageSize = 2048; // 0: every sprite keeps its own texture
    int maxSprite = 512; // larger images keep their own texture
};

class TextureStore {
public:
    TextureStore(SDL_Renderer* renderer, std::filesystem::path artRoot, bool premultiplied,
                 AtlasConfig atlas = {});

    // Whether textures hold premultiplied colour (vertex tints must match).
    bool premultiplied() const { return premultiplied_; }

    Sprite byName(std::string_view name);
    // Loads every image under a folder of art not loaded yet, placing them on
    // one atlas page where they fit on one. Returns how many were loaded.
    int preloadFolder(std::string_view folder);
    // Loads the named images not loaded yet together, on one atlas page where
    // they fit on one. Names without an image are left for byName to report.
    // Returns how many were loaded.
    int preload(std::span<const std::string> names);
    // Lets every sprite loaded by name go, its texture or atlas page deleted
    // (a name without an image stays reported). Handles from before are stale.
    void releaseArt();
    // While collecting, a sprite looked up by name and not loaded yet is only noted (its handle
    // draws nothing): a frame drawn this way lists what a scene shows. The end loads what was
    // noted, and the other names given, together; returns how many were loaded.
    void beginCollecting();
    int endCollecting(std::span<const std::string> alsoWanted = {});
    int atlasPages() const { return atlas_ ? atlas_->pageCount() : 0; }
    TextureMemory memory() const;
    std::vector<std::string> missingNames() const;
    // Rises whenever sprites loaded by name are released.
    std::uint64_t epoch() const { return epoch_; }

    // Takes an RGBA surface (any format); returns a sprite for it.
    Sprite adopt(SDL_Surface* surface);
    // A sprite for part of a texture someone else owns (a cell of the text pages), let go by
    // release() like an adopted one.
    Sprite share(TextureView view, int w, int h);
    void release(const Sprite& sprite);

    // The texture behind a handle (nullptr if there is none or it is stale)
    // and where the image lies on it.
    TextureView view(const Sprite& sprite) const;
    // What of a sprite's image shows: measured for art (the visible part and opacity only for art
    // with its own texture), the whole image with no opaque rows for the rest.
    SpriteCoverage coverage(const Sprite& sprite) const;

private:
    struct Slot {
        sdl::TexturePtr texture; // its own texture, or none when on an atlas page
        TextureView view;
        SpriteCoverage coverage;
        bool art = false;    // loaded by name
        bool shared = false; // on a texture owned elsewhere, and let go by release()
    };

    struct Pending {
        std::string name;
        SlotId slot; // the handle given out while collecting, or none
    };
    int loadTogether(std::span<Pending> wanted);
    std::optional<Size> imageSize(const std::string& name) const;

    // The surface as premultiplied (if wanted) ARGB8888.
    sdl::SurfacePtr prepare(SDL_Surface* surface) const;
    // A sprite with its own texture of a prepared surface.
    Sprite makeTexture(SDL_Surface* argb, SDL_ScaleMode scale, bool art);
    Sprite makeSlot(sdl::TexturePtr texture, TextureView view, int w, int h, bool art, bool shared = false);
    void countTexture(const Slot& slot, int sign);
    void notePeak();
    Sprite fromArt(SDL_Surface* argb, const std::optional<AtlasPlacement>& placed);
    Sprite createMarker();

    SDL_Renderer* renderer_;
    std::filesystem::path artRoot_;
    bool premultiplied_;
    SDL_BlendMode blend_;
    SlotPool<Slot> slots_; // a zero handle is "no texture"
    std::unordered_map<std::string, Sprite, StringHash, std::equal_to<>> byName_;
    std::vector<std::string> missing_;
    std::optional<SpriteAtlas> atlas_;
    Sprite marker_;
    std::uint64_t epoch_ = 0;
    TextureMemory memory_; // all but the atlas, which counts its own pages
    bool collecting_ = false;
    std::vector<Pending> pending_;
};

// The custom blend mode for premultiplied colour: src + dst * (1 - src alpha).
SDL_BlendMode premultipliedBlendMode();
// Multiplies colour by alpha in ARGB8888 rows, rounding to nearest.
void premultiplyRows(Uint32* pixels, int w, int h, int pitchBytes);

} // namespace gb
