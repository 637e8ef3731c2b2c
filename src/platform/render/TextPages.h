#pragma once
// Short rendered strings share a few textures cut into cells, one cell size per page, instead of
// a texture each. A string not shown before takes a free cell of the smallest size it fits, else
// a new page while its size and all sizes together have room for one, else the cell of its size
// shown longest ago (never one shown this frame). So hit numbers, gold gains and a cooldown's
// tenths create no texture once the pages are there, and the strings on a page draw in one
// batch. A cell keeps a copy of its image's edge around it, so filtering at the edge samples
// what a texture of its own (clamped to its edge) would.

#include "platform/render/SdlPtr.h"
#include "platform/render/TextureStore.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace gb {

class TextPages {
public:
    static constexpr int kMinCell = 32, kMaxCellWidth = 256, kMaxCellHeight = 128;
    static constexpr int kMaxPageSide = 512, kMaxPagesOfASize = 6;
    static constexpr std::size_t kMaxBytes = std::size_t{8} << 20; // all pages together

    TextPages(SDL_Renderer* renderer, SDL_BlendMode blend);

    // Whether an image of w x h pixels goes on a page.
    static bool fits(int w, int h);
    // A cell for an image of w x h, marked shown in `frame`, or -1 when it does not fit or every
    // cell of its size was shown this frame. `evicted` tells whether it held another image,
    // whose owner must let it go.
    int take(int w, int h, std::uint32_t frame, bool& evicted);
    // Writes an image (ARGB8888 rows, `pitch` pixels apart) into a cell; returns where it lies.
    TextureView write(int cell, const Uint32* pixels, int w, int h, int pitch);
    void touch(int cell, std::uint32_t frame) { cells_[static_cast<std::size_t>(cell)].lastShown = frame; }
    void free(int cell) { cells_[static_cast<std::size_t>(cell)].inUse = false; }

private:
    struct Page {
        sdl::TexturePtr texture;
        int w = 0, h = 0;
        int cellW = 0, cellH = 0;
    };
    struct Cell {
        int page = 0, x = 0, y = 0, w = 0, h = 0;
        std::uint32_t lastShown = 0;
        bool inUse = false;
    };

    // A page's side for cells of `cell` pixels: four cells, up to kMaxPageSide.
    static int pageSide(int cell) { return std::min(kMaxPageSide, 4 * cell); }
    int addPage(int cellW, int cellH);

    SDL_Renderer* renderer_;
    SDL_BlendMode blend_;
    std::vector<Page> pages_;
    std::vector<Cell> cells_;
    std::size_t bytes_ = 0;        // of all pages
    std::vector<Uint32> bordered_; // an image with its edge around it, reused
};

} // namespace gb
