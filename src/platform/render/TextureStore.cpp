#include "platform/render/TextureStore.h"

#include <SDL_image.h>
#include <cstdio>

namespace gb {

SDL_BlendMode premultipliedBlendMode() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

namespace {

// Multiplies colour by alpha in an ARGB8888 surface, rounding to nearest.
void premultiply(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const Uint32 p = row[x];
            const Uint32 a = p >> 24;
            if (a == 255) continue;
            auto mul = [a](Uint32 c) { return (c * a + 127) / 255; };
            row[x] = (a << 24) | (mul((p >> 16) & 0xff) << 16) | (mul((p >> 8) & 0xff) << 8) | mul(p & 0xff);
        }
    }
}

} // namespace

TextureStore::TextureStore(SDL_Renderer* renderer, std::filesystem::path artRoot, bool premultiplied)
    : renderer_(renderer), artRoot_(std::move(artRoot)), premultiplied_(premultiplied),
      blend_(premultiplied ? premultipliedBlendMode() : SDL_BLENDMODE_BLEND) {
    slots_.emplace_back(); // 0: no texture
    marker_ = createMarker();
}

Sprite TextureStore::createMarker() {
    // A 2 x 2 magenta and dark checker, scaled without filtering.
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

Sprite TextureStore::makeTexture(SDL_Surface* surface, SDL_ScaleMode scale) {
    sdl::SurfacePtr argb{SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0)};
    if (!argb) return {};
    if (premultiplied_) premultiply(argb.get());
    sdl::TexturePtr tex{
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, argb->w, argb->h)};
    if (!tex) return {};
    SDL_UpdateTexture(tex.get(), nullptr, argb->pixels, argb->pitch);
    SDL_SetTextureBlendMode(tex.get(), blend_);
    SDL_SetTextureScaleMode(tex.get(), scale);

    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.texture = std::move(tex);
    ++slot.generation;
    return Sprite{index, slot.generation, argb->w, argb->h, false};
}

Sprite TextureStore::byName(std::string_view name) {
    if (auto it = byName_.find(name); it != byName_.end()) return it->second;

    std::string key{name};
    const auto path = artRoot_ / (key + ".png");
    sdl::SurfacePtr image{IMG_Load(path.string().c_str())};
    Sprite sprite = image ? makeTexture(image.get(), SDL_ScaleModeLinear) : Sprite{};
    if (!sprite.valid()) {
        std::fprintf(stderr, "gatebreak: missing sprite \"%s\" (%s: %s)\n", key.c_str(),
                     path.string().c_str(), SDL_GetError());
        missing_.push_back(key);
        sprite = marker_;
    }
    byName_.emplace(std::move(key), sprite);
    return sprite;
}

std::vector<std::string> TextureStore::missingNames() const {
    return missing_;
}

Sprite TextureStore::adopt(SDL_Surface* surface) {
    return makeTexture(surface, SDL_ScaleModeLinear);
}

void TextureStore::release(const Sprite& sprite) {
    if (!texture(sprite) || sprite.texture == marker_.texture) return;
    slots_[sprite.texture].texture.reset();
    free_.push_back(sprite.texture);
}

SDL_Texture* TextureStore::texture(const Sprite& sprite) const {
    if (sprite.texture == 0 || sprite.texture >= slots_.size()) return nullptr;
    const Slot& slot = slots_[sprite.texture];
    return slot.generation == sprite.generation ? slot.texture.get() : nullptr;
}

} // namespace gb
