// Screenshots: the frame drawn so far, read back and saved as PNG.

#include "platform/render/RendererImpl.h"

#include <SDL_image.h>

namespace gb {

bool Renderer::saveScreenshot(const std::filesystem::path& path, std::string& error) {
    impl_->batch->flush();
    SDL_RenderFlush(impl_->renderer.get());
    const Size size = outputSize();
    sdl::SurfacePtr shot{SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 24, SDL_PIXELFORMAT_RGB24)};
    if (!shot) {
        error = std::string("cannot make a screenshot: ") + SDL_GetError();
        return false;
    }
    // Read the whole frame, not the current clip.
    SDL_RenderSetClipRect(impl_->renderer.get(), nullptr);
    const int read = SDL_RenderReadPixels(impl_->renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels,
                                          shot->pitch);
    impl_->applyClip();
    if (read != 0) {
        error = std::string("cannot read the frame: ") + SDL_GetError();
        return false;
    }
    if (IMG_SavePNG(shot.get(), path.string().c_str()) != 0) {
        error = "cannot write " + path.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

} // namespace gb
