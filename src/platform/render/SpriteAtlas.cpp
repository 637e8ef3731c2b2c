/*
 * Copies small images onto shared textures, each into a cell chosen by its page's packer. add
 * places and uploads one image at once, while reserveGroup only claims cells, opening pages if
 * needed, and fill later copies pixels into them; addGroup runs both steps. A page's packer and
 * texture must have the same height, because upload divides by the packer's size to get texture
 * coordinates. Once a page cannot be created, add and reserveGroup place nothing more, but fill
 * still serves cells already claimed.
 */
#include "platform/render/SpriteAtlas.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

namespace gb {

SpriteAtlas::SpriteAtlas(SDL_Renderer* renderer, SDL_BlendMode blend, int pageSize, int maxSprite)
    : renderer_(renderer), blend_(blend), pageSize_(std::max(0, pageSize)) {
    // If the renderer cannot be queried, the requested page size stands. A page size of 0 makes
    // the sprite limit negative, so accepts refuses every image.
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

long long SpriteAtlas::bytes() const {
    long long total = 0;
    for (const Page& p : pages_)
        total += 4LL * p.packer.width() * p.packer.height();
    return total;
}

SpriteAtlas::Page* SpriteAtlas::openPage(int height) {
    if (pagesFailed_) return nullptr;
    // The height is at least 1, as a texture cannot have zero rows, and at most the page size the
    // renderer allows.
    height = std::clamp(height, 1, pageSize_);
    sdl::TexturePtr tex{
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pageSize_, height)};
    if (!tex) {
        std::fprintf(stderr, "gatebreak: no atlas page of %d x %d (%s); sprites keep their own textures\n",
                     pageSize_, height, SDL_GetError());
        // The failure is remembered, so the message is printed once and no further texture is
        // requested.
        pagesFailed_ = true;
        return nullptr;
    }
    SDL_SetTextureBlendMode(tex.get(), blend_);
    SDL_SetTextureScaleMode(tex.get(), SDL_ScaleModeLinear);
    // A new texture's contents are undefined: clear it, a band of rows at a time.
    constexpr int kBand = 64;
    // One zeroed buffer serves each band; a page 100 rows tall is cleared as 64 rows and then 36.
    const std::vector<Uint32> zeros(static_cast<std::size_t>(pageSize_) * kBand, 0);
    for (int y = 0; y < height; y += kBand) {
        const SDL_Rect band{0, y, pageSize_, std::min(kBand, height - y)};
        SDL_UpdateTexture(tex.get(), &band, zeros.data(), pageSize_ * 4);
    }
    pages_.push_back(Page{std::move(tex), SkylinePacker(pageSize_, height)});
    // The pointer is good only until pages_ next grows or is cleared, so callers use it at once.
    return &pages_.back();
}

AtlasPlacement SpriteAtlas::upload(Page& page, const PackedRect& at, SDL_Surface* argb) {
    // The image in the middle of its cell, its edge pixels repeated outwards
    // (corners too), as a clamped texture would repeat them.
    const int w = argb->w, h = argb->h, cw = at.w, ch = at.h;
    // scratch_ holds the cell with its rows packed, which is why the upload below passes cw * 4 as
    // the pitch.
    scratch_.resize(static_cast<std::size_t>(cw) * static_cast<std::size_t>(ch));
    for (int y = 0; y < ch; ++y) {
        // Clamping makes the border. For an image 10 wide in a cell 14 wide, cell columns 0 to 2
        // read source column 0 and columns 11 to 13 read column 9.
        const int sy = std::clamp(y - kPadding, 0, h - 1);
        const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                          static_cast<std::ptrdiff_t>(sy) * argb->pitch);
        Uint32* dst = scratch_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(cw);
        for (int x = 0; x < cw; ++x)
            dst[x] = src[std::clamp(x - kPadding, 0, w - 1)];
    }
    const SDL_Rect rect{at.x, at.y, cw, ch};
    SDL_UpdateTexture(page.texture.get(), &rect, scratch_.data(), cw * 4);
    // The result covers the image without its border: a 10 pixel wide image in a cell at x = 0 on
    // a page 1024 wide gets u = 2/1024 and du = 10/1024.
    const float pw = static_cast<float>(page.packer.width()), ph = static_cast<float>(page.packer.height());
    return AtlasPlacement{page.texture.get(), static_cast<float>(at.x + kPadding) / pw,
                          static_cast<float>(at.y + kPadding) / ph, static_cast<float>(w) / pw,
                          static_cast<float>(h) / ph};
}

std::optional<AtlasPlacement> SpriteAtlas::fill(const AtlasSpot& spot, SDL_Surface* argb) {
    if (!argb || spot.page < 0 || spot.page >= pageCount()) return std::nullopt;
    // The padding is constant, so equal cells mean the image has exactly the size that was
    // reserved. Another size would leave part of the cell unwritten or run over a neighbour.
    if (cell({argb->w, argb->h}) != Size{spot.cell.w, spot.cell.h}) return std::nullopt;
    return upload(pages_[static_cast<std::size_t>(spot.page)], spot.cell, argb);
}

std::optional<AtlasPlacement> SpriteAtlas::add(SDL_Surface* argb) {
    if (!argb || !accepts(argb->w, argb->h)) return std::nullopt;
    const Size c = cell({argb->w, argb->h});
    for (Page& page : pages_)
        if (auto at = page.packer.insert(c.w, c.h)) return upload(page, *at, argb);
    // With a page size of 1024 a shelf is 256 rows, so a 20 pixel high image opens a page of 256
    // rows and a 300 pixel high one a page of 304.
    Page* page = openPage(std::max(c.h, shelfHeight()));
    if (!page) return std::nullopt;
    if (auto at = page->packer.insert(c.w, c.h)) return upload(*page, *at, argb);
    return std::nullopt;
}

std::vector<std::optional<AtlasPlacement>> SpriteAtlas::addGroup(std::span<SDL_Surface* const> argb) {
    std::vector<Size> sizes;
    sizes.reserve(argb.size());
    // A null surface counts as size zero, which accepts refuses, so its slot in the result stays
    // empty and the other slots keep their positions.
    for (SDL_Surface* s : argb)
        sizes.push_back(s ? Size{s->w, s->h} : Size{});
    const auto spots = reserveGroup(sizes);
    std::vector<std::optional<AtlasPlacement>> out(argb.size());
    for (std::size_t i = 0; i < argb.size(); ++i)
        if (spots[i]) out[i] = fill(*spots[i], argb[i]);
    return out;
}

std::vector<std::optional<AtlasSpot>> SpriteAtlas::reserveGroup(std::span<const Size> sizes) {
    std::vector<std::optional<AtlasSpot>> out(sizes.size());
    // Tallest first packs a skyline tightest.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < sizes.size(); ++i)
        if (accepts(sizes[i].w, sizes[i].h)) order.push_back(i);
    // Only indices are sorted, so each result still lands in its caller's slot. Equal heights go
    // widest first, and equal sizes keep the caller's order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return sizes[a].h != sizes[b].h ? sizes[a].h > sizes[b].h : sizes[a].w > sizes[b].w;
    });
    if (order.empty()) return out;

    // Trial placements on a copy of a page's packer, kept only if all fit.
    std::vector<PackedRect> trial(order.size());
    // Each attempt overwrites trial from the start, so its contents mean something only after a
    // call that returned a packer.
    auto fitsAll = [&](const SkylinePacker& packer) -> std::optional<SkylinePacker> {
        SkylinePacker copy = packer;
        for (std::size_t k = 0; k < order.size(); ++k) {
            const Size c = cell(sizes[order[k]]);
            const auto at = copy.insert(c.w, c.h);
            if (!at) return std::nullopt;
            trial[k] = *at;
        }
        return copy;
    };
    for (std::size_t p = 0; p < pages_.size(); ++p) {
        if (std::optional<SkylinePacker> packed = fitsAll(pages_[p].packer)) {
            // Storing the packed copy is what claims the cells; until then the page is unchanged.
            pages_[p].packer = *packed;
            for (std::size_t k = 0; k < order.size(); ++k)
                out[order[k]] = AtlasSpot{static_cast<int>(p), trial[k]};
            return out;
        }
    }
    // New pages, each filled as far as it goes and cut to the rows it holds (a shelf at least, so
    // that later sprites find room).
    while (!order.empty() && !pagesFailed_) {
        SkylinePacker packer(pageSize_, pageSize_);
        std::vector<std::size_t> placed, rest;
        // From here trial runs parallel to placed, not to order, because some images may be left
        // for the next page.
        trial.clear();
        for (std::size_t i : order) {
            const Size c = cell(sizes[i]);
            if (const auto at = packer.insert(c.w, c.h)) {
                placed.push_back(i);
                trial.push_back(*at);
            } else {
                rest.push_back(i);
            }
        }
        if (placed.empty()) break; // nothing accepted is bigger than an empty page
        // Cutting comes before the texture is made, so both get the same height. With a page size
        // of 1024, 100 used rows give a page of 256 and 700 used rows a page of 700.
        packer.cutTo(std::max(packer.usedHeight(), shelfHeight()));
        Page* page = openPage(packer.height());
        // Images still waiting get no spot, while spots on pages opened earlier in this loop stay
        // valid.
        if (!page) break;
        page->packer = packer;
        for (std::size_t k = 0; k < placed.size(); ++k)
            out[placed[k]] = AtlasSpot{pageCount() - 1, trial[k]};
        // Each round places at least one image, so the list shrinks and the loop ends.
        order = std::move(rest);
    }
    return out;
}

} // namespace gb
