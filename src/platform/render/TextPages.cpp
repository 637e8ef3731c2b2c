/*
 * Packs small images into shared textures cut into cells of equal size. take() picks a cell by the
 * image's rounded size, write() copies the pixels into it and returns texture coordinates, and
 * touch() and free() keep the cell's last frame and its availability current. Pages and cells are
 * only ever appended, so a cell index stays valid for the life of the object. write() does not
 * check its arguments: it needs an index from a take() that did not return -1, and an image of
 * that same size.
 */
#include "platform/render/TextPages.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace gb {

namespace {

// Adds the two border pixels, then rounds up to a power of two: 30 pixels need 32 and get 32, 31
// need 33 and get 64.
int cellSide(int pixels) {
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(pixels + 2, TextPages::kMinCell))));
}

} // namespace

TextPages::TextPages(SDL_Renderer* renderer, SDL_BlendMode blend) : renderer_(renderer), blend_(blend) {
    // Sized for the largest cell: fits() keeps an image and its border within that, so write()
    // need not grow the buffer.
    bordered_.resize(static_cast<std::size_t>(kMaxCellWidth) * kMaxCellHeight);
}

bool TextPages::fits(int w, int h) {
    return w > 0 && h > 0 && cellSide(w) <= kMaxCellWidth && cellSide(h) <= kMaxCellHeight;
}

// Returns the index of the first new cell, still marked free, or -1 with nothing changed when the
// texture cannot be created. Cells of 256 x 32 give a page of 512 x 128, which holds 2 x 4 cells.
int TextPages::addPage(int cellW, int cellH) {
    // Few cells a side, so a size shown once costs little.
    const int w = pageSide(cellW), h = pageSide(cellH);
    sdl::TexturePtr tex{
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h)};
    if (!tex) return -1;
    SDL_SetTextureBlendMode(tex.get(), blend_);
    SDL_SetTextureScaleMode(tex.get(), SDL_ScaleModeLinear);
    const int page = static_cast<int>(pages_.size());
    pages_.push_back(Page{std::move(tex), w, h, cellW, cellH});
    bytes_ += static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    const int first = static_cast<int>(cells_.size());
    for (int y = 0; y + cellH <= h; y += cellH) {
        for (int x = 0; x + cellW <= w; x += cellW)
            cells_.push_back(Cell{page, x, y, cellW, cellH});
    }
    return first;
}

int TextPages::take(int w, int h, std::uint32_t frame, bool& evicted) {
    evicted = false;
    if (!fits(w, h)) return -1;
    const int cw = cellSide(w), ch = cellSide(h);
    int oldest = -1;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        Cell& c = cells_[i];
        if (c.w != cw || c.h != ch) continue;
        if (!c.inUse) {
            c.inUse = true;
            c.lastShown = frame;
            return static_cast<int>(i);
        }
        if (c.lastShown != frame &&
            (oldest < 0 || c.lastShown < cells_[static_cast<std::size_t>(oldest)].lastShown))
            oldest = static_cast<int>(i);
    }
    const auto ofSize = std::count_if(pages_.begin(), pages_.end(),
                                      [&](const Page& p) { return p.cellW == cw && p.cellH == ch; });
    int cell = -1;
    const std::size_t pageBytes =
        static_cast<std::size_t>(pageSide(cw)) * static_cast<std::size_t>(pageSide(ch)) * 4;
    // A page that cannot be created leaves cell at -1, so take() falls back to the oldest cell
    // just as it does when a limit is reached.
    if (bytes_ + pageBytes <= kMaxBytes && ofSize < kMaxPagesOfASize) cell = addPage(cw, ch);
    if (cell < 0) {
        cell = oldest;
        evicted = cell >= 0;
    }
    if (cell < 0) return -1;
    cells_[static_cast<std::size_t>(cell)].inUse = true;
    cells_[static_cast<std::size_t>(cell)].lastShown = frame;
    return cell;
}

TextureView TextPages::write(int cell, const Uint32* pixels, int w, int h, int pitch) {
    const Cell& c = cells_[static_cast<std::size_t>(cell)];
    const int bw = w + 2, bh = h + 2;
    // The image one pixel in from the cell's corner, its first and last rows and columns
    // repeated once around it.
    for (int y = 0; y < bh; ++y) {
        // The clamp makes rows 0 and 1 of the bordered copy both read image row 0, and the last
        // two both read row h - 1.
        const Uint32* src = pixels + static_cast<std::ptrdiff_t>(std::clamp(y - 1, 0, h - 1)) * pitch;
        Uint32* dst = bordered_.data() + static_cast<std::ptrdiff_t>(y) * bw;
        dst[0] = src[0];
        std::copy(src, src + w, dst + 1);
        dst[bw - 1] = src[w - 1];
    }
    const SDL_Rect rect{c.x, c.y, bw, bh};
    const Page& page = pages_[static_cast<std::size_t>(c.page)];
    SDL_UpdateTexture(page.texture.get(), &rect, bordered_.data(), bw * 4);
    const auto pw = static_cast<float>(page.w), ph = static_cast<float>(page.h);
    // The view leaves the border out: an image 30 wide in the cell at x = 32 of a 128 wide page
    // gets u = 33/128 and du = 30/128.
    return TextureView{page.texture.get(), static_cast<float>(c.x + 1) / pw, static_cast<float>(c.y + 1) / ph,
                       static_cast<float>(w) / pw, static_cast<float>(h) / ph};
}

} // namespace gb
