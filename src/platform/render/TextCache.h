#pragma once
// Rendered strings, kept by (font, size, colour, effect, wrap, text) so a
// label that does not change is rasterised once. Strings not drawn for a
// while are dropped (short labels after longer), so changing numbers do not
// pile up. Strings small enough share the text pages' textures; larger ones
// (paragraphs, titles) keep a texture each.

#include "platform/render/KeyedSlots.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/SdlPtr.h"
#include "platform/render/TextPages.h"
#include "platform/render/TextureStore.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace gb {

class TextCache {
public:
    TextCache(SDL_Renderer* renderer, TextureStore& textures, std::filesystem::path fontRoot,
              bool usePages = true);

    Sprite get(std::string_view utf8, const TextStyle& style, RenderStats& stats);
    // Called once a frame: forgets strings unused for a while.
    void nextFrame();

    static constexpr std::uint32_t kKeepFrames = 300;
    // Short labels (a cooldown's "9.5", a hit's "-57") come back again and again but each only
    // now and then: they stay a minute, so a recurring number is not rasterised anew.
    static constexpr std::size_t kShortLabel = 5; // bytes
    static constexpr std::uint32_t kKeepShortFrames = 3600;

private:
    struct Entry {
        Sprite sprite;
        std::uint32_t lastUsed = 0;
        bool shortLabel = false;
        int cell = -1; // on the text pages, or its own texture
    };

    TTF_Font* font(FontFace face, int size, int outline);
    // Rasterises into image_ (straight alpha); false when there is nothing to show.
    bool render(std::string_view utf8, const TextStyle& style);
    sdl::SurfacePtr renderPlain(TTF_Font* f, const std::string& text, Color32 color, const TextStyle& style);
    void makeKey(std::string_view utf8, const TextStyle& style);
    // image_ as a sprite: in a cell of the text pages, or a texture of its own.
    Sprite place(int& cell);
    void forget(int entry);

    TextureStore& textures_;
    TextPages pages_;
    std::filesystem::path fontRoot_;
    std::unordered_map<std::uint64_t, sdl::FontPtr> fonts_;
    KeyedSlots<Entry> entries_;
    std::vector<int> cellOwners_; // the entry each cell holds, or -1
    std::vector<Uint32> image_;   // the string being rasterised, reused
    int imageW_ = 0, imageH_ = 0;
    std::string key_;     // reused so lookups do not allocate
    std::string scratch_; // nul-terminated copy of the text for SDL_ttf
    std::uint32_t frame_ = 0;
    bool usePages_;
    bool reportedFont_ = false;
};

} // namespace gb
