#pragma once
// Rendered strings, kept by (font, size, colour, effect, wrap, text) so a
// label that does not change is rasterised once. Strings not drawn for a
// while are dropped (short labels after longer), so changing numbers do not
// pile up.

#include "platform/render/RenderTypes.h"
#include "platform/render/SdlPtr.h"
#include "platform/render/TextureStore.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace gb {

class TextCache {
public:
    TextCache(TextureStore& textures, std::filesystem::path fontRoot);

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
    };

    TTF_Font* font(FontFace face, int size, int outline);
    sdl::SurfacePtr render(std::string_view utf8, const TextStyle& style);
    sdl::SurfacePtr renderPlain(TTF_Font* f, const std::string& text, Color32 color, const TextStyle& style);
    void makeKey(std::string_view utf8, const TextStyle& style);

    TextureStore& textures_;
    std::filesystem::path fontRoot_;
    std::unordered_map<std::uint64_t, sdl::FontPtr> fonts_;
    std::unordered_map<std::string, Entry, StringHash, std::equal_to<>> entries_;
    std::string key_;     // reused so lookups do not allocate
    std::string scratch_; // nul-terminated copy of the text for SDL_ttf
    std::uint32_t frame_ = 0;
    bool reportedFont_ = false;
};

} // namespace gb
