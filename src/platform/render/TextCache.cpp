/*
 * Turns a string and its style into a sprite and keeps it for later calls. get builds a key and
 * returns the stored sprite on a hit; on a miss render draws the text with its outline or shadow
 * into image_, and place moves that into a page cell or a texture of its own. An entry names its
 * cell and cellOwners_ maps the cell back to the entry, so the two must change together. key_,
 * scratch_ and image_ are working buffers reused between calls. nextFrame advances the clock by
 * which unused entries are dropped.
 */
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

const Uint32* row(const SDL_Surface* s, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                           static_cast<std::ptrdiff_t>(y) * s->pitch);
}

// Straight-alpha "over" of src onto dst (w x h, rows packed) at (x, y); both
// ARGB8888. SDL's own blended blit darkens soft edges that land on
// transparent pixels.
void compositeOver(Uint32* dst, int w, int h, const SDL_Surface* src, int x0, int y0) {
    for (int y = 0; y < src->h; ++y) {
        const int dy = y + y0;
        if (dy < 0 || dy >= h) continue;
        const Uint32* s = row(src, y);
        Uint32* d = dst + static_cast<std::ptrdiff_t>(dy) * w;
        for (int x = 0; x < src->w; ++x) {
            const int dx = x + x0;
            if (dx < 0 || dx >= w) continue;
            const Uint32 sp = s[x], dp = d[dx];
            const float sa = (sp >> 24) / 255.f, da = (dp >> 24) / 255.f;
            const float oa = sa + da * (1 - sa);
            // Both pixels are clear here, and going on would divide by zero.
            if (oa <= 0) continue;
            auto channel = [&](int shift) {
                // Dividing by the result's alpha keeps colours straight: over a clear pixel the
                // source colour is unchanged and only alpha is low. White at alpha 128 over opaque
                // black gives opaque grey 128.
                const float sc = ((sp >> shift) & 0xff), dc = ((dp >> shift) & 0xff);
                return static_cast<Uint32>(std::lround((sc * sa + dc * da * (1 - sa)) / oa));
            };
            d[dx] = (static_cast<Uint32>(std::lround(oa * 255.f)) << 24) | (channel(16) << 16) |
                    (channel(8) << 8) | channel(0);
        }
    }
}

} // namespace

TextCache::TextCache(SDL_Renderer* renderer, TextureStore& textures, std::filesystem::path fontRoot,
                     bool usePages)
    : textures_(textures),
      pages_(renderer, textures.premultiplied() ? premultipliedBlendMode() : SDL_BLENDMODE_BLEND),
      fontRoot_(std::move(fontRoot)), usePages_(usePages) {
    key_.reserve(256);
    scratch_.reserve(256);
}

TTF_Font* TextCache::font(FontFace face, int size, int outline) {
    // The fields share one number without overlapping because callers clamp size to 512 and
    // outline to 32. Face value 0, size 16 and outline 2 give 16 * 65536 + 2 = 1048578.
    const std::uint64_t id = (static_cast<std::uint64_t>(face) << 48) |
                             (static_cast<std::uint64_t>(size) << 16) | static_cast<std::uint64_t>(outline);
    if (auto it = fonts_.find(id); it != fonts_.end()) return it->second.get();
    const auto path = fontRoot_ / (face == FontFace::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
    sdl::FontPtr f{TTF_OpenFont(path.string().c_str(), size)};
    if (!f) {
        // Only the first failure is printed, for whichever font it was. Failures are not stored in
        // fonts_, so a later call tries to open the file again.
        if (!reportedFont_) {
            std::fprintf(stderr, "gatebreak: cannot open font %s: %s\n", path.string().c_str(),
                         TTF_GetError());
        }
        reportedFont_ = true;
        return nullptr;
    }
    TTF_SetFontHinting(f.get(), TTF_HINTING_LIGHT);
    // The outline is a setting of the font object, so each outline width has its own object and
    // the plain one stays unoutlined.
    if (outline > 0) TTF_SetFontOutline(f.get(), outline);
    return fonts_.emplace(id, std::move(f)).first->second.get();
}

void TextCache::makeKey(std::string_view utf8, const TextStyle& s) {
    key_.clear();
    // Without an effect its size counts as 0 and its colour is left out, so styles that differ
    // only in unused settings share an entry. The effect field says whether that colour follows,
    // and the text comes last, so keys cannot be confused.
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
    // The plain renderer does not break lines, so text with a newline takes the wrapped one even
    // with no width set; a width of 0 then breaks at newlines only.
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
        // The rest of the code reads pixels as 32-bit ARGB. If the conversion fails the result is
        // an empty handle, which render checks for.
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(out, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(out);
        out = converted;
    }
    return sdl::SurfacePtr{out};
}

// Leaves the picture in image_, imageW_ and imageH_ with straight alpha and packed rows. False
// means there was no font or no body, and then image_ must not be used.
bool TextCache::render(std::string_view utf8, const TextStyle& s) {
    const int size = std::clamp(s.size, 1, 512);
    TTF_Font* main = font(s.face, size, 0);
    if (!main) return false;
    // A string_view need not end in a zero byte, which the font calls rely on, so the text is
    // copied first.
    scratch_.assign(utf8);
    const sdl::SurfacePtr body = renderPlain(main, scratch_, s.color, s);
    if (!body) return false;
    sdl::SurfacePtr back;
    const int n = std::clamp(s.effectSize, 1, 32);
    if (s.effect != TextEffect::None) {
        // If the outlined font cannot be opened, back stays empty and the body is drawn alone.
        if (TTF_Font* under = s.effect == TextEffect::Outline ? font(s.face, size, n) : main) {
            // Outlined lines are 2n wider; wrap them at a width 2n wider too so
            // both break at the same words.
            TextStyle backStyle = s;
            if (s.effect == TextEffect::Outline && s.wrapWidth > 0) backStyle.wrapWidth += 2 * n;
            back = renderPlain(under, scratch_, s.effectColor, backStyle);
        }
    }
    const bool outline = s.effect == TextEffect::Outline;
    if (!back) {
        imageW_ = body->w;
        imageH_ = body->h;
    } else {
        // An outline is drawn n pixels larger on every side, so the body sits at
        // (n, n) on it; a shadow is the body's shape moved down and right by n.
        imageW_ = outline ? std::max(back->w, body->w + 2 * n) : body->w + n;
        imageH_ = outline ? std::max(back->h, body->h + 2 * n) : body->h + n;
    }
    image_.assign(static_cast<std::size_t>(imageW_) * static_cast<std::size_t>(imageH_), 0);
    if (!back) {
        for (int y = 0; y < body->h; ++y) {
            // Rows are copied one by one because the surface's pitch may be wider than its pixels.
            std::copy_n(row(body.get(), y), body->w,
                        image_.data() + static_cast<std::ptrdiff_t>(y) * imageW_);
        }
        return true;
    }
    // The effect goes down first so that the body covers it.
    compositeOver(image_.data(), imageW_, imageH_, back.get(), outline ? 0 : n, outline ? 0 : n);
    compositeOver(image_.data(), imageW_, imageH_, body.get(), outline ? n : 0, outline ? n : 0);
    return true;
}

Sprite TextCache::place(int& cell) {
    cell = -1;
    bool evicted = false;
    if (usePages_ && TextPages::fits(imageW_, imageH_)) cell = pages_.take(imageW_, imageH_, frame_, evicted);
    if (cell < 0) {
        // The surface borrows image_'s memory instead of copying it, so image_ must not be resized
        // while the surface is in use.
        const sdl::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormatFrom(
            image_.data(), imageW_, imageH_, 32, imageW_ * 4, SDL_PIXELFORMAT_ARGB8888)};
        return surface ? textures_.adopt(surface.get()) : Sprite{};
    }
    const auto at = static_cast<std::size_t>(cell);
    if (evicted && at < cellOwners_.size() && cellOwners_[at] >= 0) {
        // The string shown longest ago gives up its cell and is rasterised again when next shown.
        const int victim = cellOwners_[at];
        // With the cell cleared first, forget neither frees it nor resets its owner; get writes
        // the new owner once this string has its entry.
        entries_[victim].cell = -1; // the cell stays taken, for this string
        forget(victim);
    }
    // This changes image_ in place and must come before the write, which hands over those same
    // pixels.
    if (textures_.premultiplied()) premultiplyRows(image_.data(), imageW_, imageH_, imageW_ * 4);
    const TextureView view = pages_.write(cell, image_.data(), imageW_, imageH_, imageW_);
    return textures_.share(view, imageW_, imageH_);
}

void TextCache::forget(int entry) {
    const Entry& e = entries_[entry];
    textures_.release(e.sprite);
    if (e.cell >= 0) {
        pages_.free(e.cell);
        cellOwners_[static_cast<std::size_t>(e.cell)] = -1;
    }
    // Removal comes last because e refers into the entry and is read until then.
    entries_.remove(entry);
}

Sprite TextCache::get(std::string_view utf8, const TextStyle& style, RenderStats& stats) {
    makeKey(utf8, style);
    if (const int found = entries_.find(key_); found >= 0) {
        Entry& e = entries_[found];
        e.lastUsed = frame_;
        // The cell's age is kept in step with the entry's, since eviction picks a cell and only
        // then looks up its owner.
        if (e.cell >= 0) pages_.touch(e.cell, frame_);
        return e.sprite;
    }
    Sprite sprite;
    int cell = -1;
    // An empty string is not rasterised; its sprite gets just the font's line height, or 0 without
    // a font, so measuring it still gives a height.
    if (utf8.empty()) {
        TTF_Font* f = font(style.face, std::clamp(style.size, 1, 512), 0);
        sprite.height = f ? TTF_FontHeight(f) : 0;
    } else if (render(utf8, style)) {
        sprite = place(cell);
        ++stats.textRenders;
    }
    // A string that failed to render is stored too, with its empty sprite, so it is not tried
    // again while the entry lives.
    const int entry = entries_.add(key_, Entry{sprite, frame_, utf8.size() <= kShortLabel, cell});
    if (cell >= 0) {
        // The table grows on demand, with -1 for cells that have no owner.
        if (cellOwners_.size() <= static_cast<std::size_t>(cell))
            cellOwners_.resize(static_cast<std::size_t>(cell) + 1, -1);
        cellOwners_[static_cast<std::size_t>(cell)] = entry;
    }
    return sprite;
}

void TextCache::nextFrame() {
    ++frame_;
    // Entries are swept once in 60 frames, so one may outlive its limit by up to 59 frames.
    if (frame_ % 60 != 0) return;
    for (int i = 0; i < entries_.slotCount(); ++i) {
        if (!entries_.live(i)) continue;
        const Entry& e = entries_[i];
        if (frame_ - e.lastUsed > (e.shortLabel ? kKeepShortFrames : kKeepFrames)) forget(i);
    }
}

} // namespace gb
