#include "platform/render/TextCache.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <vector>

namespace gb {

namespace {

SDL_Color sdlColor(Color32 c) {
    return SDL_Color{c.r, c.g, c.b, c.a};
}

void appendRaw(std::string& out, const void* data, std::size_t n) {
    out.append(static_cast<const char*>(data), n);
}

// Straight-alpha "over" of src onto dst at (x, y); both ARGB8888. SDL's own
// blended blit darkens soft edges that land on transparent pixels.
void compositeOver(SDL_Surface* dst, SDL_Surface* src, int x0, int y0) {
    for (int y = 0; y < src->h; ++y) {
        const int dy = y + y0;
        if (dy < 0 || dy >= dst->h) continue;
        const auto* s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) +
                                                        static_cast<std::ptrdiff_t>(y) * src->pitch);
        auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) +
                                            static_cast<std::ptrdiff_t>(dy) * dst->pitch);
        for (int x = 0; x < src->w; ++x) {
            const int dx = x + x0;
            if (dx < 0 || dx >= dst->w) continue;
            const Uint32 sp = s[x], dp = d[dx];
            const float sa = (sp >> 24) / 255.f, da = (dp >> 24) / 255.f;
            const float oa = sa + da * (1 - sa);
            if (oa <= 0) continue;
            auto channel = [&](int shift) {
                const float sc = ((sp >> shift) & 0xff), dc = ((dp >> shift) & 0xff);
                return static_cast<Uint32>(std::lround((sc * sa + dc * da * (1 - sa)) / oa));
            };
            d[dx] = (static_cast<Uint32>(std::lround(oa * 255.f)) << 24) | (channel(16) << 16) |
                    (channel(8) << 8) | channel(0);
        }
    }
}

} // namespace

TextCache::TextCache(TextureStore& textures, std::filesystem::path fontRoot)
    : textures_(textures), fontRoot_(std::move(fontRoot)) {
    key_.reserve(256);
    scratch_.reserve(256);
}

TTF_Font* TextCache::font(FontFace face, int size, int outline) {
    const std::uint64_t id = (static_cast<std::uint64_t>(face) << 48) |
                             (static_cast<std::uint64_t>(size) << 16) | static_cast<std::uint64_t>(outline);
    if (auto it = fonts_.find(id); it != fonts_.end()) return it->second.get();
    const auto path = fontRoot_ / (face == FontFace::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
    sdl::FontPtr f{TTF_OpenFont(path.string().c_str(), size)};
    if (!f) {
        if (!reportedFont_) {
            std::fprintf(stderr, "gatebreak: cannot open font %s: %s\n", path.string().c_str(),
                         TTF_GetError());
        }
        reportedFont_ = true;
        return nullptr;
    }
    TTF_SetFontHinting(f.get(), TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(f.get(), outline);
    return fonts_.emplace(id, std::move(f)).first->second.get();
}

void TextCache::makeKey(std::string_view utf8, const TextStyle& s) {
    key_.clear();
    const std::int32_t fields[] = {static_cast<std::int32_t>(s.face),
                                   s.size,
                                   static_cast<std::int32_t>(s.effect),
                                   s.effect == TextEffect::None ? 0 : s.effectSize,
                                   s.wrapWidth,
                                   static_cast<std::int32_t>(s.align)};
    appendRaw(key_, fields, sizeof fields);
    appendRaw(key_, &s.color, sizeof s.color);
    if (s.effect != TextEffect::None) appendRaw(key_, &s.effectColor, sizeof s.effectColor);
    key_.append(utf8);
}

sdl::SurfacePtr TextCache::renderPlain(TTF_Font* f, const std::string& text, Color32 color,
                                       const TextStyle& s) {
    SDL_Surface* out = nullptr;
    if (s.wrapWidth > 0 || text.find('\n') != std::string::npos) {
        TTF_SetFontWrappedAlign(f, s.align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                   : s.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                 : TTF_WRAPPED_ALIGN_LEFT);
        out = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), sdlColor(color),
                                             static_cast<Uint32>(std::max(0, s.wrapWidth)));
    } else {
        out = TTF_RenderUTF8_Blended(f, text.c_str(), sdlColor(color));
    }
    if (out && out->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(out, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(out);
        out = converted;
    }
    return sdl::SurfacePtr{out};
}

sdl::SurfacePtr TextCache::render(std::string_view utf8, const TextStyle& s) {
    const int size = std::clamp(s.size, 1, 512);
    TTF_Font* main = font(s.face, size, 0);
    if (!main) return {};
    scratch_.assign(utf8);
    sdl::SurfacePtr body = renderPlain(main, scratch_, s.color, s);
    if (!body || s.effect == TextEffect::None) return body;

    const int n = std::clamp(s.effectSize, 1, 32);
    TTF_Font* under = s.effect == TextEffect::Outline ? font(s.face, size, n) : main;
    if (!under) return body;
    // Outlined lines are 2n wider; wrap them at a width 2n wider too so
    // both break at the same words.
    TextStyle backStyle = s;
    if (s.effect == TextEffect::Outline && s.wrapWidth > 0) backStyle.wrapWidth += 2 * n;
    sdl::SurfacePtr back = renderPlain(under, scratch_, s.effectColor, backStyle);
    if (!back) return body;
    // An outline is drawn n pixels larger on every side, so the body sits at
    // (n, n) on it; a shadow is the body's shape moved down and right by n.
    const int w = s.effect == TextEffect::Outline ? std::max(back->w, body->w + 2 * n) : body->w + n;
    const int h = s.effect == TextEffect::Outline ? std::max(back->h, body->h + 2 * n) : body->h + n;
    sdl::SurfacePtr out{SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)};
    if (!out) return body;
    SDL_FillRect(out.get(), nullptr, 0);
    compositeOver(out.get(), back.get(), s.effect == TextEffect::Outline ? 0 : n,
                  s.effect == TextEffect::Outline ? 0 : n);
    compositeOver(out.get(), body.get(), s.effect == TextEffect::Outline ? n : 0,
                  s.effect == TextEffect::Outline ? n : 0);
    return out;
}

Sprite TextCache::get(std::string_view utf8, const TextStyle& style, RenderStats& stats) {
    makeKey(utf8, style);
    if (auto it = entries_.find(key_); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.sprite;
    }
    Sprite sprite;
    if (utf8.empty()) {
        TTF_Font* f = font(style.face, std::clamp(style.size, 1, 512), 0);
        sprite.height = f ? TTF_FontHeight(f) : 0;
    } else if (sdl::SurfacePtr surface = render(utf8, style)) {
        sprite = textures_.adopt(surface.get());
        ++stats.textRenders;
    }
    entries_.emplace(key_, Entry{sprite, frame_, utf8.size() <= kShortLabel});
    return sprite;
}

void TextCache::nextFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > (it->second.shortLabel ? kKeepShortFrames : kKeepFrames)) {
            textures_.release(it->second.sprite);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace gb
