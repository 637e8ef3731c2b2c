#pragma once
// What a Renderer holds (internal to the render folder).

#include "platform/render/GeometryBatch.h"
#include "platform/render/Renderer.h"
#include "platform/render/SdlPtr.h"
#include "platform/render/TextCache.h"
#include "platform/render/TextureStore.h"

#include <string>
#include <vector>

namespace gb {

struct Renderer::Impl {
    // Declared first so it is torn down last, after every SDL object.
    struct Subsystems {
        bool video = false, ttf = false;
        ~Subsystems() {
            if (ttf) TTF_Quit();
            if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    } subsystems;
    sdl::WindowPtr window;
    sdl::RendererPtr renderer;
    std::optional<TextureStore> textures;
    std::optional<TextCache> textCache;
    std::optional<GeometryBatch> batch;
    bool headless = false;
    bool accelerated = false;
    std::string driver;
    std::vector<SDL_Rect> clips;
    RenderStats lastFrame;
    Size viewport;
    bool accountFill = false;
    std::vector<std::string> fillTags{"other"};
    // The bare loop's one texture, made on first use, and its geometry, kept between frames.
    sdl::TexturePtr bareTexture;
    std::vector<SDL_Vertex> bareVertices;
    std::vector<int> bareIndices;

    SDL_Color vertexColor(Color c, bool textured) const;
    void applyClip();
};

} // namespace gb
