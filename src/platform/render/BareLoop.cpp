// The benchmark's bare loop: the battle's fill and quad count drawn with nothing of the game's in
// between, so drawing the battle can be set against it.

#include "platform/render/FillArea.h"
#include "platform/render/RendererImpl.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace gb {
namespace {

constexpr int kBareTextureSize = 64;

// A soft disc: opaque in the middle, fading to nothing at the corners, as sprites are opaque
// inside and clear around their edges (premultiplied when the store's textures are).
sdl::TexturePtr makeBareTexture(SDL_Renderer* r, bool premultiplied) {
    std::vector<Uint32> pixels(std::size_t{kBareTextureSize} * kBareTextureSize);
    const float half = kBareTextureSize / 2.f;
    for (int y = 0; y < kBareTextureSize; ++y) {
        for (int x = 0; x < kBareTextureSize; ++x) {
            const float d = std::hypot(x + 0.5f - half, y + 0.5f - half) / half;
            const float a = std::clamp(1.4f - d, 0.f, 1.f);
            const float k = premultiplied ? a : 1.f;
            const auto byte = [](float c) { return static_cast<Uint32>(std::lround(c * 255)); };
            pixels[static_cast<std::size_t>(y) * kBareTextureSize + static_cast<std::size_t>(x)] =
                byte(a) << 24 | byte(0.9f * k) << 16 | byte(0.7f * k) << 8 | byte(0.5f * k);
        }
    }
    sdl::TexturePtr tex{SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                          kBareTextureSize, kBareTextureSize)};
    if (!tex) return tex;
    SDL_UpdateTexture(tex.get(), nullptr, pixels.data(), kBareTextureSize * 4);
    SDL_SetTextureBlendMode(tex.get(), premultiplied ? premultipliedBlendMode() : SDL_BLENDMODE_BLEND);
    return tex;
}

} // namespace

double Renderer::fillBare(double pixels, int quads) {
    impl_->batch->flush();
    SDL_Renderer* r = impl_->renderer.get();
    if (!impl_->bareTexture) impl_->bareTexture = makeBareTexture(r, impl_->textures->premultiplied());
    if (!impl_->bareTexture) return 0;
    const Size size = outputSize();
    const float w = static_cast<float>(size.w), h = static_cast<float>(size.h);
    if (w <= 0 || h <= 0 || pixels <= 0) return 0;
    // Squares that fit on the output whole, so each covers all of its area.
    const double most = static_cast<double>(std::min(w, h)) * std::min(w, h);
    int n = std::max({1, quads, static_cast<int>(std::ceil(pixels / most))});
    n = std::min(n, 1 << 20);
    const float side = static_cast<float>(std::sqrt(pixels / n));
    const int columns = std::max(1, static_cast<int>(w / side));
    const int rows = std::max(1, static_cast<int>(h / side));

    auto& v = impl_->bareVertices;
    auto& idx = impl_->bareIndices;
    v.clear();
    idx.clear();
    const SDL_Color white{255, 255, 255, 255};
    for (int k = 0; k < n; ++k) {
        const int cell = k % (columns * rows);
        const float x = static_cast<float>(cell % columns) * side;
        const int row = cell / columns;
        const float y = static_cast<float>(row) * side;
        const int base = static_cast<int>(v.size());
        v.push_back({{x, y}, white, {0, 0}});
        v.push_back({{x + side, y}, white, {1, 0}});
        v.push_back({{x + side, y + side}, white, {1, 1}});
        v.push_back({{x, y + side}, white, {0, 1}});
        for (int i : {0, 1, 2, 0, 2, 3})
            idx.push_back(base + i);
    }
    SDL_RenderGeometry(r, impl_->bareTexture.get(), v.data(), static_cast<int>(v.size()), idx.data(),
                       static_cast<int>(idx.size()));
    return coveredPixels(v, idx, w, h);
}

} // namespace gb
