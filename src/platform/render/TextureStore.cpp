#include "platform/render/TextureStore.h"

#include <SDL_image.h>
#include <cstdio>

namespace gb {

SDL_BlendMode premultipliedBlendMode() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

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
    if (atlas.pageSize > 0 && atlas.maxSprite > 0)
        atlas_.emplace(renderer_, blend_, atlas.pageSize, atlas.maxSprite);
    marker_ = createMarker();
}

Sprite TextureStore::createMarker() {
    // A 2 x 2 opaque magenta and dark checker, scaled without filtering.
    sdl::SurfacePtr s{SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888)};
    if (!s) return {};
    auto* px = static_cast<Uint32*>(s->pixels);
    const int stride = s->pitch / 4;
    px[0] = px[stride + 1] = 0xffff00ff;
    px[1] = px[stride] = 0xff400040;
    Sprite m = makeTexture(s.get(), SDL_ScaleModeNearest);
    m.width = m.height = 64;
    m.missing = true;
    return m;
}

sdl::SurfacePtr TextureStore::prepare(SDL_Surface* surface) const {
    sdl::SurfacePtr argb{SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0)};
    if (argb && premultiplied_) premultiply(argb.get());
    return argb;
}

Sprite TextureStore::makeSlot(sdl::TexturePtr texture, TextureView view, int w, int h, bool shared) {
    const SlotId id = slots_.take(Slot{std::move(texture), view, {}, shared});
    return Sprite{id.index, id.generation, w, h, false};
}

Sprite TextureStore::makeTexture(SDL_Surface* argb, SDL_ScaleMode scale) {
    sdl::TexturePtr tex{
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, argb->w, argb->h)};
    if (!tex) return {};
    SDL_UpdateTexture(tex.get(), nullptr, argb->pixels, argb->pitch);
    SDL_SetTextureBlendMode(tex.get(), blend_);
    SDL_SetTextureScaleMode(tex.get(), scale);
    const TextureView view{tex.get()};
    return makeSlot(std::move(tex), view, argb->w, argb->h);
}

Sprite TextureStore::fromArt(SDL_Surface* argb, const std::optional<AtlasPlacement>& placed) {
    SpriteCoverage coverage = measureCoverage(*argb);
    Sprite sprite;
    if (!placed) {
        sprite = makeTexture(argb, SDL_ScaleModeLinear);
    } else {
        sprite = makeSlot({}, TextureView{placed->texture, placed->u, placed->v, placed->du, placed->dv},
                          argb->w, argb->h);
        // On a page a sprite is drawn whole and blended, in one run with its neighbours; only
        // what its opaque rows hide is used.
        coverage.visible = Rect{0, 0, 1, 1};
        coverage.opaque = false;
    }
    if (Slot* slot = slots_.get({sprite.texture, sprite.generation})) slot->coverage = coverage;
    return sprite;
}

Sprite TextureStore::byName(std::string_view name) {
    if (auto it = byName_.find(name); it != byName_.end()) return it->second;

    std::string key{name};
    const auto path = artRoot_ / (key + ".png");
    sdl::SurfacePtr image{IMG_Load(path.string().c_str())};
    Sprite sprite;
    if (image) {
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
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".png") continue;
        std::string name = it->path().lexically_relative(artRoot_).replace_extension().generic_string();
        if (!byName_.contains(name)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());

    std::vector<std::string> loadedNames;
    std::vector<sdl::SurfacePtr> images;
    for (std::string& name : names) {
        sdl::SurfacePtr image{IMG_Load((artRoot_ / (name + ".png")).string().c_str())};
        sdl::SurfacePtr argb = image ? prepare(image.get()) : nullptr;
        if (!argb) continue; // left for byName to report, by the name it is asked for
        loadedNames.push_back(std::move(name));
        images.push_back(std::move(argb));
    }
    std::vector<SDL_Surface*> raw;
    raw.reserve(images.size());
    for (const auto& s : images)
        raw.push_back(s.get());
    const auto placed =
        atlas_ ? atlas_->addGroup(raw) : std::vector<std::optional<AtlasPlacement>>(raw.size());
    int loaded = 0;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const Sprite sprite = fromArt(raw[i], placed[i]);
        if (!sprite.valid()) continue;
        byName_.emplace(std::move(loadedNames[i]), sprite);
        ++loaded;
    }
    return loaded;
}

std::vector<std::string> TextureStore::missingNames() const {
    return missing_;
}

Sprite TextureStore::adopt(SDL_Surface* surface) {
    const sdl::SurfacePtr argb = prepare(surface);
    return argb ? makeTexture(argb.get(), SDL_ScaleModeLinear) : Sprite{};
}

Sprite TextureStore::share(TextureView view, int w, int h) {
    return makeSlot({}, view, w, h, true);
}

void TextureStore::release(const Sprite& sprite) {
    // Only sprites with their own texture are let go; art stays for the
    // renderer's life.
    if (sprite.texture == marker_.texture) return;
    const SlotId id{sprite.texture, sprite.generation};
    const Slot* slot = slots_.get(id);
    if (!slot || (!slot->texture && !slot->shared)) return;
    slots_.release(id);
}

TextureView TextureStore::view(const Sprite& sprite) const {
    const Slot* slot = slots_.get({sprite.texture, sprite.generation});
    return slot ? slot->view : TextureView{};
}

SpriteCoverage TextureStore::coverage(const Sprite& sprite) const {
    const Slot* slot = slots_.get({sprite.texture, sprite.generation});
    return slot ? slot->coverage : SpriteCoverage{};
}

} // namespace gb
