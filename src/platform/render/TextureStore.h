#pragma once
// Texture slots behind Sprite handles: sprites loaded from art by name (kept
// for the renderer's life), rendered strings (freed when the text cache drops
// them) and the magenta marker that stands in for missing art.

#include "platform/render/RenderTypes.h"
#include "platform/render/SdlPtr.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace gb {

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

class TextureStore {
public:
    TextureStore(SDL_Renderer* renderer, std::filesystem::path artRoot, bool premultiplied);

    // Whether textures hold premultiplied colour (vertex tints must match).
    bool premultiplied() const { return premultiplied_; }

    Sprite byName(std::string_view name);
    std::vector<std::string> missingNames() const;

    // Takes an RGBA surface (any format); returns a sprite for it.
    Sprite adopt(SDL_Surface* surface);
    void release(const Sprite& sprite);

    // The texture behind a handle, or nullptr if there is none or it is stale.
    SDL_Texture* texture(const Sprite& sprite) const;

private:
    struct Slot {
        sdl::TexturePtr texture;
        std::uint32_t generation = 0;
    };

    Sprite makeTexture(SDL_Surface* surface, SDL_ScaleMode scale);
    Sprite createMarker();

    SDL_Renderer* renderer_;
    std::filesystem::path artRoot_;
    bool premultiplied_;
    SDL_BlendMode blend_;
    std::vector<Slot> slots_; // slot 0 is "no texture"
    std::vector<std::uint32_t> free_;
    std::unordered_map<std::string, Sprite, StringHash, std::equal_to<>> byName_;
    std::vector<std::string> missing_;
    Sprite marker_;
};

// The custom blend mode for premultiplied colour: src + dst * (1 - src alpha).
SDL_BlendMode premultipliedBlendMode();

} // namespace gb
