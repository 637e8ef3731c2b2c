#pragma once
// Shared texture pages that hold many small sprites, so consecutive draws of
// different sprites use one texture and merge into one geometry call. Each
// image sits in a cell with a border of its own edge pixels copied outwards,
// so linear filtering at its edges never reaches a neighbour.

#include "platform/render/RenderTypes.h"
#include "platform/render/SdlPtr.h"
#include "platform/render/SkylinePacker.h"

#include <optional>
#include <span>
#include <vector>

namespace gb {

// Where an image landed: its page and the part of the page (0..1) it covers.
struct AtlasPlacement {
    SDL_Texture* texture = nullptr;
    float u = 0, v = 0, du = 0, dv = 0;
};

class SpriteAtlas {
public:
    static constexpr int kPadding = 2; // copied edge pixels around every image

    // pageSize: a page's width and height in pixels (capped by what the
    // renderer can hold); maxSprite: the largest width or height that is
    // packed, bigger images keep their own texture.
    SpriteAtlas(SDL_Renderer* renderer, SDL_BlendMode blend, int pageSize, int maxSprite);

    // Whether an image of this size goes on a page at all.
    bool accepts(int w, int h) const;
    // Copies an ARGB8888 surface (already premultiplied if the renderer
    // wants that) onto a page, opening a new one when none has room.
    std::optional<AtlasPlacement> add(SDL_Surface* argb);
    // Puts a group on one page if it fits on any (a new page if need be);
    // images that do not fit together are placed one by one. Returns one
    // placement per surface, nothing for those that are not accepted.
    std::vector<std::optional<AtlasPlacement>> addGroup(std::span<SDL_Surface* const> argb);

    int pageCount() const { return static_cast<int>(pages_.size()); }
    int pageSize() const { return pageSize_; }
    long long bytes() const { return 4LL * pageSize_ * pageSize_ * static_cast<long long>(pages_.size()); }
    void clear() { pages_.clear(); }

private:
    struct Page {
        sdl::TexturePtr texture;
        SkylinePacker packer;
    };

    static Size cell(const SDL_Surface* s) { return {s->w + 2 * kPadding, s->h + 2 * kPadding}; }
    Page* openPage();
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
