#include "platform/render/GeometryBatch.h"

#include "platform/render/FillArea.h"

#include <cstddef>

namespace gb {

GeometryBatch::GeometryBatch(SDL_Renderer* renderer) : renderer_(renderer) {
    vertices_.reserve(std::size_t{4} * 4096);
    indices_.reserve(std::size_t{6} * 4096);
}

void GeometryBatch::setEnabled(bool on) {
    flush();
    enabled_ = on;
}

SDL_Vertex* GeometryBatch::append(SDL_Texture* texture, int vertexCount, std::span<const int> indices) {
    if (texture != texture_ || !enabled_) {
        flush();
        texture_ = texture;
    }
    const int base = static_cast<int>(vertices_.size());
    for (int i : indices)
        indices_.push_back(base + i);
    vertices_.resize(vertices_.size() + static_cast<std::size_t>(vertexCount));
    return vertices_.data() + base;
}

SDL_Vertex* GeometryBatch::appendQuad(SDL_Texture* texture) {
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    return append(texture, 4, kQuad);
}

void GeometryBatch::setFillAccounting(bool on, float outputWidth, float outputHeight) {
    accountFill_ = on;
    outputWidth_ = outputWidth;
    outputHeight_ = outputHeight;
}

void GeometryBatch::flush() {
    if (!indices_.empty()) {
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
        ++stats_.geometryCalls;
        stats_.triangles += static_cast<int>(indices_.size() / 3);
        if (accountFill_)
            stats_.pixelsFilled += coveredPixels(vertices_, indices_, outputWidth_, outputHeight_);
    }
    vertices_.clear();
    indices_.clear();
    texture_ = nullptr;
}

} // namespace gb
