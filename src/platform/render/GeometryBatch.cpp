/*
 * Gathers triangles into shared vertex and index arrays, so that a run with one texture and one
 * blending setting costs a single SDL_RenderGeometry call. append ends the run when either
 * changes, or on each call while batching is off; flush draws, counts and empties it. The caller
 * must fill the vertices append returns before the next append or flush, as growing the array can
 * move them.
 */
#include "platform/render/GeometryBatch.h"

#include "platform/render/FillArea.h"

#include <chrono>
#include <cstddef>

namespace gb {

GeometryBatch::GeometryBatch(SDL_Renderer* renderer, SDL_BlendMode textureBlend)
    : renderer_(renderer), textureBlend_(textureBlend) {
    vertices_.reserve(std::size_t{4} * 4096);
    indices_.reserve(std::size_t{6} * 4096);
    tagRuns_.reserve(256);
}

void GeometryBatch::setEnabled(bool on) {
    flush();
    enabled_ = on;
}

SDL_Vertex* GeometryBatch::append(SDL_Texture* texture, int vertexCount, std::span<const int> indices,
                                  bool unblended) {
    // Untextured triangles have no texture blend mode to switch off, so they stay in the ordinary
    // run.
    unblended = unblended && texture;
    if (texture != texture_ || unblended != unblended_ || !enabled_) {
        flush();
        texture_ = texture;
        unblended_ = unblended;
    }
    // A tag run is opened before the new indices go in: after two quads, a changed tag starts at
    // index 12.
    if (accountFill_ && (tagRuns_.empty() || tagRuns_.back().tag != tag_))
        tagRuns_.push_back({indices_.size(), tag_});
    // Indices are rebased onto the shared array: a second quad has base 4, so 0, 1, 2, 0, 2, 3
    // becomes 4, 5, 6, 4, 6, 7.
    const int base = static_cast<int>(vertices_.size());
    for (int i : indices)
        indices_.push_back(base + i);
    vertices_.resize(vertices_.size() + static_cast<std::size_t>(vertexCount));
    return vertices_.data() + base;
}

SDL_Vertex* GeometryBatch::appendQuad(SDL_Texture* texture, bool unblended) {
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    return append(texture, 4, kQuad, unblended);
}

void GeometryBatch::setFillAccounting(bool on, float outputWidth, float outputHeight) {
    accountFill_ = on;
    outputWidth_ = outputWidth;
    outputHeight_ = outputHeight;
}

void GeometryBatch::setFillTag(int tag) {
    tag_ = tag >= 0 && tag < kFillTags ? tag : kFillTags - 1;
}

void GeometryBatch::countFill() {
    const auto start = std::chrono::steady_clock::now();
    const std::span<const int> all(indices_);
    for (std::size_t i = 0; i < tagRuns_.size(); ++i) {
        const std::size_t from = tagRuns_[i].firstIndex;
        // Runs starting at 0 and 12 among 18 indices hold 12 and 6.
        const std::size_t to = i + 1 < tagRuns_.size() ? tagRuns_[i + 1].firstIndex : all.size();
        const double covered =
            coveredPixels(vertices_, all.subspan(from, to - from), outputWidth_, outputHeight_);
        stats_.pixelsFilled += covered;
        stats_.pixelsByTag[static_cast<std::size_t>(tagRuns_[i].tag)] += covered;
    }
    stats_.fillAccountingMs +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void GeometryBatch::flush() {
    if (!indices_.empty()) {
        // SDL takes the texture's blend mode as the call is queued, so it can be put back at once.
        if (unblended_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
        if (unblended_) SDL_SetTextureBlendMode(texture_, textureBlend_);
        ++stats_.geometryCalls;
        stats_.triangles += static_cast<int>(indices_.size() / 3);
        if (accountFill_) countFill();
    }
    vertices_.clear();
    indices_.clear();
    tagRuns_.clear();
    texture_ = nullptr;
    unblended_ = false;
}

} // namespace gb
