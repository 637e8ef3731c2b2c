#pragma once
// Collects triangles of one texture and hands them to SDL in one geometry
// call when the texture changes or the frame needs the picture.

#include "platform/render/RenderTypes.h"

#include <SDL.h>
#include <span>
#include <vector>

namespace gb {

class GeometryBatch {
public:
    explicit GeometryBatch(SDL_Renderer* renderer);

    void setEnabled(bool on);
    // Starts (or continues) a run of texture; space for the vertices is
    // returned and the indices, relative to them, are appended.
    SDL_Vertex* append(SDL_Texture* texture, int vertexCount, std::span<const int> indices);
    // A quad (two triangles) of texture.
    SDL_Vertex* appendQuad(SDL_Texture* texture);
    void flush();
    // While on, each flush adds the output pixels its triangles cover to stats().pixelsFilled.
    void setFillAccounting(bool on, float outputWidth, float outputHeight);
    // The tag (0 .. kFillTags - 1) the pixels of the triangles appended from now on are counted under.
    void setFillTag(int tag);

    RenderStats& stats() { return stats_; }

private:
    void countFill();

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    bool enabled_ = true;
    bool accountFill_ = false;
    float outputWidth_ = 0, outputHeight_ = 0;
    // Where in indices_ each tag's run of triangles starts, while fill accounting is on.
    struct TagRun {
        std::size_t firstIndex;
        int tag;
    };
    std::vector<TagRun> tagRuns_;
    int tag_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    RenderStats stats_;
};

} // namespace gb
