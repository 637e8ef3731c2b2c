#pragma once
// Shared texture pages that hold many small sprites, so consecutive draws of
// different sprites use one texture and merge into one geometry call. Each
// image sits in a cell with a border of its own edge pixels copied outwards,
// so linear filtering at its edges never reaches a neighbour.
//
// Pages are as wide as the page size allows and only as tall as what they
// were opened for: a group gets a page cut to the rows it fills, a sprite
// that fits nowhere a shelf of a quarter page, which later sprites fill.

#include "platform/render/RenderTypes.h"
#include "platform/render/SdlPtr.h"
#include "platform/render/SkylinePacker.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace gb {

// Where an image landed: its page and the part of the page (0..1) it covers.
struct AtlasPlacement {
    SDL_Texture* texture = nullptr;
    float u = 0, v = 0, du = 0, dv = 0;
};

// Room kept on a page for an image of a known size, before its pixels are read.
struct AtlasSpot {
    int page = -1;
    PackedRect cell; // the image and its border
};

class SpriteAtlas {
public:
    static constexpr int kPadding = 2; // copied edge pixels around every image

    // pageSize: a page's most width and height in pixels (capped by what the
    // renderer can hold); maxSprite: the largest width or height that is
    // packed, bigger images keep their own texture.
    SpriteAtlas(SDL_Renderer* renderer, SDL_BlendMode blend, int pageSize, int maxSprite);

    // Whether an image of this size goes on a page at all.
    bool accepts(int w, int h) const;
    // Copies an ARGB8888 surface (already premultiplied if the renderer
    // wants that) onto a page, opening a shelf when none has room.
    std::optional<AtlasPlacement> add(SDL_Surface* argb);
    // Puts a group on one page if it fits on any; otherwise on as few new
    // pages as it takes, each cut to the rows it fills. Returns one placement
    // per surface, nothing for those that are not accepted.
    std::vector<std::optional<AtlasPlacement>> addGroup(std::span<SDL_Surface* const> argb);
    // The same in two steps, so that a group is placed from its sizes alone and each image is
    // read only when its turn comes: room for each size (nothing for those not accepted), then an
    // image of that size copied into its room (nothing if its size is another).
    std::vector<std::optional<AtlasSpot>> reserveGroup(std::span<const Size> sizes);
    std::optional<AtlasPlacement> fill(const AtlasSpot& spot, SDL_Surface* argb);
    // Lets every page go (their textures deleted): placements made so far are stale.
    void clear() { pages_.clear(); }

    int pageCount() const { return static_cast<int>(pages_.size()); }
    int pageSize() const { return pageSize_; }
    // Texture memory of the pages open now, 4 bytes a pixel.
    long long bytes() const;

private:
    struct Page {
        sdl::TexturePtr texture;
        SkylinePacker packer; // as tall as the texture
    };

    static Size cell(Size s) { return {s.w + 2 * kPadding, s.h + 2 * kPadding}; }
    // The fewest rows a page opens with: a quarter page (all of a small one).
    int shelfHeight() const { return std::max(pageSize_ / 4, std::min(pageSize_, 64)); }
    Page* openPage(int height);
    AtlasPlacement upload(Page& page, const PackedRect& at, SDL_Surface* argb);

    SDL_Renderer* renderer_;
    SDL_BlendMode blend_;
    int pageSize_;
    int maxSprite_;
    std::vector<Page> pages_;
    bool pagesFailed_ = false;    // the renderer refused a page: stop asking
    std::vector<Uint32> scratch_; // one padded cell while it is uploaded
};

} // namespace gb
