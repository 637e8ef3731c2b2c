#include "platform/render/SpriteAtlas.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

namespace gb {

SpriteAtlas::SpriteAtlas(SDL_Renderer* renderer, SDL_BlendMode blend, int pageSize, int maxSprite)
    : renderer_(renderer), blend_(blend), pageSize_(std::max(0, pageSize)) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        if (info.max_texture_width > 0) pageSize_ = std::min(pageSize_, info.max_texture_width);
        if (info.max_texture_height > 0) pageSize_ = std::min(pageSize_, info.max_texture_height);
    }
    // An image must leave room for its border on the page.
    maxSprite_ = std::min(std::max(0, maxSprite), pageSize_ - 2 * kPadding);
}

bool SpriteAtlas::accepts(int w, int h) const {
    return w > 0 && h > 0 && w <= maxSprite_ && h <= maxSprite_ && !pagesFailed_;
}

SpriteAtlas::Page* SpriteAtlas::openPage() {
    if (pagesFailed_) return nullptr;
    sdl::TexturePtr tex{SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                          pageSize_, pageSize_)};
    if (!tex) {
        std::fprintf(stderr, "gatebreak: no atlas page of %d x %d (%s); sprites keep their own textures\n",
                     pageSize_, pageSize_, SDL_GetError());
        pagesFailed_ = true;
        return nullptr;
    }
    SDL_SetTextureBlendMode(tex.get(), blend_);
    SDL_SetTextureScaleMode(tex.get(), SDL_ScaleModeLinear);
    // A new texture's contents are undefined: clear it, a band of rows at a time.
    constexpr int kBand = 64;
    const std::vector<Uint32> zeros(static_cast<std::size_t>(pageSize_) * kBand, 0);
    for (int y = 0; y < pageSize_; y += kBand) {
        const SDL_Rect band{0, y, pageSize_, std::min(kBand, pageSize_ - y)};
        SDL_UpdateTexture(tex.get(), &band, zeros.data(), pageSize_ * 4);
    }
    pages_.push_back(Page{std::move(tex), SkylinePacker(pageSize_, pageSize_)});
    return &pages_.back();
}

AtlasPlacement SpriteAtlas::upload(Page& page, const PackedRect& at, SDL_Surface* argb) {
    // The image in the middle of its cell, its edge pixels repeated outwards
    // (corners too), as a clamped texture would repeat them.
    const int w = argb->w, h = argb->h, cw = at.w, ch = at.h;
    scratch_.resize(static_cast<std::size_t>(cw) * static_cast<std::size_t>(ch));
    for (int y = 0; y < ch; ++y) {
        const int sy = std::clamp(y - kPadding, 0, h - 1);
        const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                          static_cast<std::ptrdiff_t>(sy) * argb->pitch);
        Uint32* dst = scratch_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(cw);
        for (int x = 0; x < cw; ++x)
            dst[x] = src[std::clamp(x - kPadding, 0, w - 1)];
    }
    const SDL_Rect rect{at.x, at.y, cw, ch};
    SDL_UpdateTexture(page.texture.get(), &rect, scratch_.data(), cw * 4);
    const float size = static_cast<float>(pageSize_);
    return AtlasPlacement{page.texture.get(), static_cast<float>(at.x + kPadding) / size,
                          static_cast<float>(at.y + kPadding) / size, static_cast<float>(w) / size,
                          static_cast<float>(h) / size};
}

std::optional<AtlasPlacement> SpriteAtlas::add(SDL_Surface* argb) {
    if (!argb || !accepts(argb->w, argb->h)) return std::nullopt;
    const Size c = cell(argb);
    for (Page& page : pages_)
        if (auto at = page.packer.insert(c.w, c.h)) return upload(page, *at, argb);
    Page* page = openPage();
    if (!page) return std::nullopt;
    if (auto at = page->packer.insert(c.w, c.h)) return upload(*page, *at, argb);
    return std::nullopt;
}

std::vector<std::optional<AtlasPlacement>> SpriteAtlas::addGroup(std::span<SDL_Surface* const> argb) {
    std::vector<std::optional<AtlasPlacement>> out(argb.size());
    // Tallest first packs a skyline tightest.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < argb.size(); ++i)
        if (argb[i] && accepts(argb[i]->w, argb[i]->h)) order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return argb[a]->h != argb[b]->h ? argb[a]->h > argb[b]->h : argb[a]->w > argb[b]->w;
    });
    if (order.empty()) return out;

    // Trial placements on a copy of a page's packer, kept only if all fit.
    std::vector<PackedRect> trial(order.size());
    auto fitsAll = [&](const SkylinePacker& packer) -> std::optional<SkylinePacker> {
        SkylinePacker copy = packer;
        for (std::size_t k = 0; k < order.size(); ++k) {
            const Size c = cell(argb[order[k]]);
            const auto at = copy.insert(c.w, c.h);
            if (!at) return std::nullopt;
            trial[k] = *at;
        }
        return copy;
    };
    Page* target = nullptr;
    std::optional<SkylinePacker> packed;
    for (Page& page : pages_) {
        if ((packed = fitsAll(page.packer))) {
            target = &page;
            break;
        }
    }
    if (!target && !pagesFailed_) {
        if ((packed = fitsAll(SkylinePacker(pageSize_, pageSize_)))) target = openPage();
    }
    if (target && packed) {
        target->packer = *packed;
        for (std::size_t k = 0; k < order.size(); ++k)
            out[order[k]] = upload(*target, trial[k], argb[order[k]]);
        return out;
    }
    // Too much for one page: as many pages as it takes.
    for (std::size_t i : order)
        out[i] = add(argb[i]);
    return out;
}

} // namespace gb
