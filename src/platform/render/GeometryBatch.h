#pragma once
// Collects triangles of one texture and hands them to SDL in one geometry
// call when the texture changes or the frame needs the picture. Triangles of an
// opaque texture that cover what lies behind them go in runs of their own,
// drawn without blending.

#include "platform/render/RenderTypes.h"

#include <SDL.h>
#include <span>
#include <vector>

namespace gb {

class GeometryBatch {
public:
    // textureBlend: how textures blend when they do (the one every texture is set to).
    GeometryBatch(SDL_Renderer* renderer, SDL_BlendMode textureBlend);

    void setEnabled(bool on);
    // Starts (or continues) a run of texture; space for the vertices is
    // returned and the indices, relative to them, are appended.
    // Unblended: the triangles replace what lies behind them (an opaque texture at full alpha).
    SDL_Vertex* append(SDL_Texture* texture, int vertexCount, std::span<const int> indices,
                       bool unblended = false);
    // A quad (two triangles) of texture.
    SDL_Vertex* appendQuad(SDL_Texture* texture, bool unblended = false);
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
    SDL_BlendMode textureBlend_;
    bool unblended_ = false;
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
