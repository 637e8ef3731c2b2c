/*
 * Turns images into SDL textures and hands out index and generation handles to slots that tell
 * which texture holds an image and where on it. Art is looked up by name, singly or in a batch,
 * converted by prepare(), then put on an atlas page or given its own texture; a name that fails to
 * load in byName() maps to one shared marker. Collecting splits this in two: byName() gives out a
 * handle to an empty slot, and endCollecting() moves the loaded image into that same slot.
 * Releasing a slot makes its handles stale, and letting art go also raises epoch_.
 */
#include "platform/render/TextureStore.h"

#include "platform/skeleton/SpriteSize.h"

#include <SDL_image.h>
#include <algorithm>
#include <cstdio>

namespace gb {

SDL_BlendMode premultipliedBlendMode() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Works in place, so a second pass over the same pixels would darken them again. The pitch is in
// bytes because rows may be padded beyond w pixels. Adding 127 before the division rounds to
// nearest: colour 255 at alpha 128 gives 32767 / 255 = 128.
void premultiplyRows(Uint32* pixels, int w, int h, int pitchBytes) {
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(reinterpret_cast<Uint8*>(pixels) +
                                              static_cast<std::ptrdiff_t>(y) * pitchBytes);
        for (int x = 0; x < w; ++x) {
            const Uint32 p = row[x];
            const Uint32 a = p >> 24;
            if (a == 255) continue;
            auto mul = [a](Uint32 c) { return (c * a + 127) / 255; };
            row[x] = (a << 24) | (mul((p >> 16) & 0xff) << 16) | (mul((p >> 8) & 0xff) << 8) | mul(p & 0xff);
        }
    }
}

namespace {

// Multiplies colour by alpha in an ARGB8888 surface.
void premultiply(SDL_Surface* s) {
    premultiplyRows(static_cast<Uint32*>(s->pixels), s->w, s->h, s->pitch);
}

} // namespace

TextureStore::TextureStore(SDL_Renderer* renderer, std::filesystem::path artRoot, bool premultiplied,
                           AtlasConfig atlas)
    : renderer_(renderer), artRoot_(std::move(artRoot)), premultiplied_(premultiplied),
      blend_(premultiplied ? premultipliedBlendMode() : SDL_BLENDMODE_BLEND) {
    // A zero for either setting leaves atlas_ empty, and each art sprite then gets its own
    // texture.
    if (atlas.pageSize > 0 && atlas.maxSprite > 0)
        atlas_.emplace(renderer_, blend_, atlas.pageSize, atlas.maxSprite);
    marker_ = createMarker();
}

// Both colours are opaque, so premultiplying would change nothing and prepare() is skipped. The
// slot is not marked as art, which lets the marker outlive releaseArt(). The sprite reports 64 x
// 64 although its texture is 2 x 2.
Sprite TextureStore::createMarker() {
    // A 2 x 2 opaque magenta and dark checker, scaled without filtering.
    sdl::SurfacePtr s{SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888)};
    if (!s) return {};
    auto* px = static_cast<Uint32*>(s->pixels);
    const int stride = s->pitch / 4;
    px[0] = px[stride + 1] = 0xffff00ff;
    px[1] = px[stride] = 0xff400040;
    Sprite m = makeTexture(s.get(), SDL_ScaleModeNearest, false);
    m.width = m.height = 64;
    m.missing = true;
    return m;
}

sdl::SurfacePtr TextureStore::prepare(SDL_Surface* surface) const {
    sdl::SurfacePtr argb{SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0)};
    if (argb && premultiplied_) premultiply(argb.get());
    return argb;
}

// Call with 1 once a slot has its texture and with -1 before the slot is released, since the size
// is queried from the live texture. Slots on an atlas page or on a shared texture own none and
// count nothing here; memory() adds the atlas pages itself.
void TextureStore::countTexture(const Slot& slot, int sign) {
    if (!slot.texture) return;
    int w = 0, h = 0;
    SDL_QueryTexture(slot.texture.get(), nullptr, nullptr, &w, &h);
    const long long bytes = 4LL * w * h * sign;
    if (slot.art) {
        memory_.artBytes += bytes;
        memory_.artTextures += sign;
    } else {
        memory_.otherBytes += bytes;
        memory_.otherTextures += sign;
    }
}

void TextureStore::notePeak() {
    memory_.peakBytes = std::max(memory_.peakBytes, memory().bytes());
}

TextureMemory TextureStore::memory() const {
    TextureMemory m = memory_;
    if (atlas_) {
        m.atlasBytes = atlas_->bytes();
        m.atlasPages = atlas_->pageCount();
    }
    return m;
}

Sprite TextureStore::makeSlot(sdl::TexturePtr texture, TextureView view, int w, int h, bool art,
                              bool shared) {
    Slot slot{std::move(texture), view, {}, art, shared};
    countTexture(slot, 1);
    const SlotId id = slots_.take(std::move(slot));
    notePeak();
    return Sprite{id.index, id.generation, w, h, false};
}

// Expects a surface that prepare() has converted, as the pixels are uploaded unchanged as
// ARGB8888. Returns an empty sprite when the texture cannot be created.
Sprite TextureStore::makeTexture(SDL_Surface* argb, SDL_ScaleMode scale, bool art) {
    sdl::TexturePtr tex{
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, argb->w, argb->h)};
    if (!tex) return {};
    SDL_UpdateTexture(tex.get(), nullptr, argb->pixels, argb->pitch);
    SDL_SetTextureBlendMode(tex.get(), blend_);
    SDL_SetTextureScaleMode(tex.get(), scale);
    // The view takes the raw pointer before ownership moves into the slot.
    const TextureView view{tex.get()};
    return makeSlot(std::move(tex), view, argb->w, argb->h, art);
}

Sprite TextureStore::fromArt(SDL_Surface* argb, const std::optional<AtlasPlacement>& placed) {
    SpriteCoverage coverage = measureCoverage(*argb);
    Sprite sprite;
    if (!placed) {
        sprite = makeTexture(argb, SDL_ScaleModeLinear, true);
    } else {
        sprite = makeSlot({}, TextureView{placed->texture, placed->u, placed->v, placed->du, placed->dv},
                          argb->w, argb->h, true);
        // On a page a sprite is drawn whole and blended, in one run with its neighbours; only
        // what its opaque rows hide is used.
        coverage.visible = Rect{0, 0, 1, 1};
        coverage.opaque = false;
    }
    // Coverage is set through the handle because makeSlot() does not take it. If makeTexture()
    // failed, the handle is empty and there is no slot to set.
    if (Slot* slot = slots_.get({sprite.texture, sprite.generation})) slot->coverage = coverage;
    return sprite;
}

// Results are remembered under the name, failures included, so a missing image is read and
// reported once and gives the marker from then on. While collecting, a name whose size cannot be
// read falls through to the immediate load below.
Sprite TextureStore::byName(std::string_view name) {
    if (auto it = byName_.find(name); it != byName_.end()) return it->second;

    std::string key{name};
    if (collecting_) {
        // Drawing only asks for it: a handle of the right size now, the image with the others.
        if (const auto size = imageSize(key)) {
            // Marked as art although it has no texture yet, so that releaseArt() lets it go too if
            // it comes before endCollecting().
            const SlotId id = slots_.take(Slot{.art = true});
            const Sprite sprite{id.index, id.generation, size->w, size->h, false};
            // The key is copied here first, because the next line moves it away.
            pending_.push_back({key, id});
            byName_.emplace(std::move(key), sprite);
            return sprite;
        }
    }
    const auto path = artRoot_ / (key + ".png");
    sdl::SurfacePtr image{IMG_Load(path.string().c_str())};
    ++memory_.imagesRead;
    Sprite sprite;
    if (image) {
        // Without an atlas, or when the atlas gives no placement, fromArt() makes a separate
        // texture.
        if (sdl::SurfacePtr argb = prepare(image.get()))
            sprite = fromArt(argb.get(), atlas_ ? atlas_->add(argb.get()) : std::nullopt);
    }
    if (!sprite.valid()) {
        std::fprintf(stderr, "gatebreak: missing sprite \"%s\" (%s: %s)\n", key.c_str(),
                     path.string().c_str(), SDL_GetError());
        missing_.push_back(key);
        sprite = marker_;
    }
    byName_.emplace(std::move(key), sprite);
    return sprite;
}

int TextureStore::preloadFolder(std::string_view folder) {
    namespace fs = std::filesystem;
    const fs::path root = artRoot_ / fs::path(std::string(folder));
    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        std::fprintf(stderr, "gatebreak: no art folder \"%.*s\" to preload (%s)\n",
                     static_cast<int>(folder.size()), folder.data(), root.string().c_str());
        return 0;
    }
    // Names of the images not loaded yet, in a stable order.
    std::vector<std::string> names;
    // Errors go to ec instead of being thrown; a failed step ends the walk and the names found so
    // far are still loaded.
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".png") continue;
        // Gives the form byName() takes: ui/icons/a.png under the art root becomes "ui/icons/a".
        std::string name = it->path().lexically_relative(artRoot_).replace_extension().generic_string();
        if (!byName_.contains(name)) names.push_back(std::move(name));
    }
    return preload(names);
}

int TextureStore::preload(std::span<const std::string> wanted) {
    // Each name not loaded yet once, in a stable order.
    std::vector<Pending> names;
    // Names mapped to the marker are in byName_ as well, so an image already reported missing is
    // not tried again.
    for (const std::string& name : wanted)
        if (!name.empty() && !byName_.contains(name)) names.push_back({name, {}});
    std::sort(names.begin(), names.end(), [](const Pending& a, const Pending& b) { return a.name < b.name; });
    // unique() drops only neighbouring duplicates, so it relies on the sort above.
    names.erase(std::unique(names.begin(), names.end(),
                            [](const Pending& a, const Pending& b) { return a.name == b.name; }),
                names.end());
    return loadTogether(names);
}

std::optional<Size> TextureStore::imageSize(const std::string& name) const {
    const auto size = pngPixelSize(artRoot_ / (name + ".png"));
    if (!size) return std::nullopt;
    return Size{static_cast<int>(size->x), static_cast<int>(size->y)};
}

int TextureStore::loadTogether(std::span<Pending> wanted) {
    // Room on the pages from the files' sizes first, then one image read at a time, so that no
    // more than one is held beside its page.
    std::vector<Size> sizes(wanted.size());
    // An unreadable size still takes an entry, because sizes, spots and wanted are matched by
    // index.
    for (std::size_t i = 0; i < wanted.size(); ++i)
        sizes[i] = imageSize(wanted[i].name).value_or(Size{});
    const auto spots =
        atlas_ ? atlas_->reserveGroup(sizes) : std::vector<std::optional<AtlasSpot>>(wanted.size());
    int loaded = 0;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        Pending& w = wanted[i];
        sdl::SurfacePtr image{IMG_Load((artRoot_ / (w.name + ".png")).string().c_str())};
        ++memory_.imagesRead;
        sdl::SurfacePtr argb = image ? prepare(image.get()) : nullptr;
        Sprite sprite;
        if (argb) {
            std::optional<AtlasPlacement> placed;
            if (spots[i]) {
                placed = atlas_->fill(*spots[i], argb.get());
            } else if (atlas_) {
                placed = atlas_->add(argb.get()); // a size the file's header did not tell
            }
            sprite = fromArt(argb.get(), placed);
        }
        // Entries from preload() carry no handle and skip this block. The slot is looked up after
        // fromArt() has taken its own, so no slot is taken while these two pointers are held.
        if (Slot* slot = slots_.get(w.slot)) {
            // A sprite handed out while drawing was collected: it takes what was loaded.
            Slot* loadedSlot = sprite.valid() ? slots_.get({sprite.texture, sprite.generation}) : nullptr;
            if (loadedSlot) {
                *slot = std::move(*loadedSlot);
                slots_.release({sprite.texture, sprite.generation});
                ++loaded;
            } else {
                // Left for byName to report; handles to it are stale.
                slots_.release(w.slot);
                byName_.erase(w.name);
                // Tells holders of sprites that compare epochs to look their names up again.
                ++epoch_;
            }
            continue;
        }
        if (!sprite.valid()) continue; // left for byName to report, by the name it is asked for
        byName_.emplace(std::move(w.name), sprite);
        ++loaded;
    }
    notePeak();
    return loaded;
}

void TextureStore::beginCollecting() {
    collecting_ = true;
}

int TextureStore::endCollecting(std::span<const std::string> alsoWanted) {
    // Switched off first, so later lookups load at once again.
    collecting_ = false;
    std::vector<Pending> wanted = std::move(pending_);
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly for the next
    // collection.
    pending_.clear();
    for (const std::string& name : alsoWanted) {
        // Checked against the growing list, so a name repeated in alsoWanted is added once. Names
        // noted while collecting are already in byName_, but they are in wanted from the start.
        const bool listed =
            std::any_of(wanted.begin(), wanted.end(), [&](const Pending& p) { return p.name == name; });
        if (!name.empty() && !listed && !byName_.contains(name)) wanted.push_back({name, {}});
    }
    // A stable order, whatever order the frame drew in.
    std::sort(wanted.begin(), wanted.end(),
              [](const Pending& a, const Pending& b) { return a.name < b.name; });
    return loadTogether(wanted);
}

// Starts at 1 because index 0 stands for no texture. Names of missing images keep their entry, as
// the marker's slot is not art and stays live. Slots are released before the atlas is cleared, and
// the new epoch tells callers that sprites they kept are stale.
void TextureStore::releaseArt() {
    for (std::uint32_t i = 1; i < slots_.size(); ++i) {
        if (!slots_.live(i) || !slots_.at(i).art) continue;
        countTexture(slots_.at(i), -1);
        slots_.release(slots_.idAt(i));
    }
    if (atlas_) atlas_->clear();
    pending_.clear();
    std::erase_if(byName_, [](const auto& entry) { return !entry.second.missing; });
    ++epoch_;
}

std::vector<std::string> TextureStore::missingNames() const {
    return missing_;
}

// The surface is converted into a copy and stays the caller's. Returns an empty sprite if the
// conversion or the texture fails.
Sprite TextureStore::adopt(SDL_Surface* surface) {
    const sdl::SurfacePtr argb = prepare(surface);
    return argb ? makeTexture(argb.get(), SDL_ScaleModeLinear, false) : Sprite{};
}

// The slot holds only the raw pointer in the view, so the owner must keep the texture alive for as
// long as the sprite is drawn.
Sprite TextureStore::share(TextureView view, int w, int h) {
    return makeSlot({}, view, w, h, false, true);
}

void TextureStore::release(const Sprite& sprite) {
    // Only rendered strings are let go one by one; art goes all at once (releaseArt).
    if (sprite.texture == marker_.texture) return;
    const SlotId id{sprite.texture, sprite.generation};
    const Slot* slot = slots_.get(id);
    // Stale handles are ignored, so releasing a sprite twice does nothing the second time. A
    // shared slot is let go without touching the texture, which belongs to its owner.
    if (!slot || slot->art || (!slot->texture && !slot->shared)) return;
    countTexture(*slot, -1);
    slots_.release(id);
}

// A stale or empty handle gives a view with a null texture, so callers must check for it before
// drawing.
TextureView TextureStore::view(const Sprite& sprite) const {
    const Slot* slot = slots_.get({sprite.texture, sprite.generation});
    return slot ? slot->view : TextureView{};
}

SpriteCoverage TextureStore::coverage(const Sprite& sprite) const {
    const Slot* slot = slots_.get({sprite.texture, sprite.generation});
    return slot ? slot->coverage : SpriteCoverage{};
}

} // namespace gb
