/*
 * Sets up SDL video, the window and the renderer, then runs the frame cycle and passes sprite,
 * text and accounting requests to the parts held in Impl. beginFrame resets the counts, clips and
 * viewport, draws then collect in the batch, and present flushes it and keeps the finished counts.
 * Anything that reads the frame or deletes textures has to flush first, because queued triangles
 * have not reached SDL yet.
 */
#include "platform/render/Renderer.h"

#include "platform/render/RendererImpl.h"

#include <SDL_image.h>
#include <cstddef>
#include <cstring>

namespace gb {

namespace {

// Makes the renderer; GL first, the software renderer only as a last resort.
sdl::RendererPtr makeRenderer(SDL_Window* window, bool headless, bool vsync, bool softwareOnly) {
    // Tries opengl, then opengles2, then, in a window, whatever accelerated driver SDL picks. A
    // headless run skips that third attempt and goes straight to software. Vsync is requested for
    // windows only, so headless frames are not held to a display's rate.
    if (!softwareOnly) {
        const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                             (vsync && !headless ? SDL_RENDERER_PRESENTVSYNC : 0);
        const char* drivers[] = {"opengl", "opengles2"};
        for (const char* name : drivers) {
            SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, name, SDL_HINT_OVERRIDE);
            sdl::RendererPtr r{SDL_CreateRenderer(window, -1, flags)};
            // Reset right after each attempt, whether it worked or not, so the forced name does
            // not limit the later, unforced attempts.
            SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
            if (r) return r;
        }
        if (!headless)
            if (sdl::RendererPtr r{SDL_CreateRenderer(window, -1, flags)}) return r;
    }
    return sdl::RendererPtr{SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)};
}

} // namespace

// Builds everything in dependency order: video, fonts, window, renderer, then the caches and the
// batch that draw through that renderer. A failing step fills error and returns nothing, and the
// half-built Impl goes with its unique_ptr.
std::optional<Renderer> Renderer::create(const RendererConfig& config, std::string& error) {
    auto impl = std::make_unique<Impl>();
    impl->headless = config.headless;

    // Headless runs need no display: the offscreen driver renders through
    // EGL. Override, so an SDL_VIDEODRIVER in the environment cannot win.
    if (config.headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL's own batching of render commands; the GL backends honour it.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const int videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO);
    // Reset before the result is checked, so the override is gone on the failure path too.
    if (config.headless) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (videoStarted != 0) {
        error = std::string("cannot start video: ") + SDL_GetError();
        return std::nullopt;
    }
    impl->subsystems.video = true;
    if (TTF_Init() != 0) {
        error = std::string("cannot start text rendering: ") + TTF_GetError();
        return std::nullopt;
    }
    impl->subsystems.ttf = true;
    IMG_Init(IMG_INIT_PNG);

    // Each side falls back on its own: 0 x 600 opens as 1280 x 600.
    const int w = config.width > 0 ? config.width : 1280;
    const int h = config.height > 0 ? config.height : 720;
    Uint32 flags = 0;
    if (config.headless) {
        flags = SDL_WINDOW_HIDDEN;
    } else {
        flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    const char* title = config.title.c_str();
    // With softwareOnly the window is still empty after this, so the next block opens a plain one.
    if (!config.softwareOnly) {
        impl->window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                            flags | SDL_WINDOW_OPENGL));
    }
    if (!impl->window) { // no GL context to be had: a plain window for the software renderer
        impl->window.reset(
            SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags));
    }
    if (!impl->window) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return std::nullopt;
    }
    impl->renderer = makeRenderer(impl->window.get(), config.headless, config.vsync, config.softwareOnly);
    if (!impl->renderer) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return std::nullopt;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(impl->renderer.get(), &info);
    // info starts zeroed, so if SDL cannot describe the renderer the name is empty and accelerated
    // is false.
    impl->driver = info.name ? info.name : "";
    impl->accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0 && impl->driver != "software";
    // SDL draws untextured geometry with the renderer's draw blend mode, so translucent filled
    // rectangles depend on this.
    SDL_SetRenderDrawBlendMode(impl->renderer.get(), SDL_BLENDMODE_BLEND);

    // Premultiplied colour needs a custom blend mode; renderers without one
    // (the software fallback) blend straight alpha instead.
    bool premultiplied = false;
    // Tries the custom mode on a throwaway 1 x 1 texture. The answer is shared by the texture
    // store and the batch, which must agree: colours multiplied by alpha but blended as straight
    // alpha would be darkened twice.
    if (sdl::TexturePtr probe{SDL_CreateTexture(impl->renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                                SDL_TEXTUREACCESS_STATIC, 1, 1)})
        premultiplied = SDL_SetTextureBlendMode(probe.get(), premultipliedBlendMode()) == 0;

    impl->textures.emplace(impl->renderer.get(), config.assetsRoot / "art", premultiplied,
                           AtlasConfig{config.atlasPageSize, config.atlasMaxSprite});
    // The text cache is handed the texture store itself, so the store has to be in place first.
    impl->textCache.emplace(impl->renderer.get(), *impl->textures, config.assetsRoot / "fonts",
                            config.textPages);
    // The batch puts this mode back after an unblended run; any other mode here would leave that
    // texture blending wrongly in later runs.
    impl->batch.emplace(impl->renderer.get(), premultiplied ? premultipliedBlendMode() : SDL_BLENDMODE_BLEND);
    impl->clips.reserve(16);
    return Renderer(std::move(impl));
}

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Moves and the destructor are defined here, where Impl is a complete type, as unique_ptr needs to
// delete it.
Renderer::Renderer(Renderer&&) noexcept = default;
Renderer& Renderer::operator=(Renderer&&) noexcept = default;
Renderer::~Renderer() = default;

bool Renderer::headless() const {
    return impl_->headless;
}
bool Renderer::accelerated() const {
    return impl_->accelerated;
}
std::string_view Renderer::driverName() const {
    return impl_->driver;
}

Size Renderer::outputSize() const {
    Size s;
    SDL_GetRendererOutputSize(impl_->renderer.get(), &s.w, &s.h);
    return s;
}

Size Renderer::windowSize() const {
    Size s;
    SDL_GetWindowSize(impl_->window.get(), &s.w, &s.h);
    return s;
}

void Renderer::setFullscreen(bool on) {
    if (impl_->headless) return;
    SDL_SetWindowFullscreen(impl_->window.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Renderer::fullscreen() const {
    return (SDL_GetWindowFlags(impl_->window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// Starts a frame from a known state whatever the last one left behind. The flush comes first:
// leftover triangles are drawn before the text cache moves on, since strings are only promised
// until the next beginFrame, and before the counts are zeroed, so they do not show up in the new
// frame's.
void Renderer::beginFrame(Color clear) {
    impl_->batch->flush();
    impl_->batch->stats() = {};
    impl_->batch->setFillTag(0);
    impl_->textCache->nextFrame();
    impl_->clips.clear();
    // After a resize or a fullscreen switch the viewport would keep the old
    // size until SDL sees the window event; take the new size at once.
    const Size size = outputSize();
    // drawQuad also uses this stored size to drop quads wholly outside the output, so a stale one
    // would hide quads in the newly gained area.
    if (!(size == impl_->viewport)) {
        SDL_RenderSetViewport(impl_->renderer.get(), nullptr);
        impl_->viewport = size;
    }
    // Emptying the clip stack does not touch SDL, so a rectangle left by a push without its pop
    // has to be lifted here as well.
    SDL_RenderSetClipRect(impl_->renderer.get(), nullptr);
    // The output size is passed again each frame because counted triangles are clipped to it and
    // the window may have been resized.
    impl_->batch->setFillAccounting(impl_->accountFill, static_cast<float>(size.w),
                                    static_cast<float>(size.h));
    const Color32 c = clear.to32();
    // The clear colour's own alpha is ignored; the frame starts opaque.
    SDL_SetRenderDrawColor(impl_->renderer.get(), c.r, c.g, c.b, 255);
    SDL_RenderClear(impl_->renderer.get());
}

void Renderer::present() {
    // Flushing adds the last run to the counts, so copying them any earlier would leave it out of
    // lastFrame.
    impl_->batch->flush();
    impl_->lastFrame = impl_->batch->stats();
    SDL_RenderPresent(impl_->renderer.get());
}

void Renderer::finish() {
    // Without this, the wait would cover only what SDL had already been given, not the triangles
    // still queued.
    impl_->batch->flush();
    // Reading a pixel back is the one portable way to wait for the GPU.
    Uint32 pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(impl_->renderer.get(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
}

void Renderer::setBatching(bool on) {
    impl_->batch->setEnabled(on);
}
void Renderer::setFillAccounting(bool on) {
    // Kept here as well as in the batch, because beginFrame sets the batch from this value again.
    impl_->accountFill = on;
    const Size size = outputSize();
    impl_->batch->setFillAccounting(on, static_cast<float>(size.w), static_cast<float>(size.h));
}

bool Renderer::fillAccounting() const {
    return impl_->accountFill;
}

// Looks the name up in order, and its position is the tag. With 32 tags, names can fill 0 to 30;
// the next new name stores "the rest" at 31 and gets that, as do all new names after it. Tags
// already given out do not change.
int Renderer::fillTag(std::string_view name) {
    auto& tags = impl_->fillTags;
    for (std::size_t i = 0; i < tags.size(); ++i)
        if (tags[i] == name) return static_cast<int>(i);
    if (tags.size() == kFillTags) return kFillTags - 1;
    if (tags.size() == kFillTags - 1) {
        tags.emplace_back("the rest");
        return kFillTags - 1;
    }
    tags.emplace_back(name);
    return static_cast<int>(tags.size() - 1);
}

// A tag that is negative or has no name yet gives an empty view.
std::string_view Renderer::fillTagName(int tag) const {
    const auto& tags = impl_->fillTags;
    return tag >= 0 && static_cast<std::size_t>(tag) < tags.size() ? tags[static_cast<std::size_t>(tag)]
                                                                   : std::string_view{};
}

int Renderer::fillTagCount() const {
    return static_cast<int>(impl_->fillTags.size());
}

void Renderer::setFillTag(int tag) {
    impl_->batch->setFillTag(tag);
}

// Triangles still waiting in the batch are not in these counts until a flush.
const RenderStats& Renderer::stats() const {
    return impl_->batch->stats();
}
const RenderStats& Renderer::lastFrameStats() const {
    return impl_->lastFrame;
}

Sprite Renderer::sprite(std::string_view name) {
    return impl_->textures->byName(name);
}
std::uint64_t Renderer::spriteEpoch() const {
    return impl_->textures->epoch();
}
std::vector<std::string> Renderer::missingSprites() const {
    return impl_->textures->missingNames();
}
Rect Renderer::visiblePart(const Sprite& sprite) const {
    // The missing marker is drawn over the whole quad, so no part of it may be trimmed away.
    if (sprite.missing) return Rect{0, 0, 1, 1};
    return impl_->textures->coverage(sprite).visible;
}
Rect Renderer::opaqueRows(const Sprite& sprite) const {
    // Reported as having no opaque band, so callers do not leave out what lies behind a marker,
    // which drawQuad draws blended.
    if (sprite.missing) return Rect{0, 0, 0, 0};
    return impl_->textures->coverage(sprite).opaqueRows;
}
int Renderer::preloadFolder(std::string_view folder) {
    return impl_->textures->preloadFolder(folder);
}
int Renderer::preloadSprites(std::span<const std::string> names) {
    return impl_->textures->preload(names);
}

void Renderer::releaseArt() {
    impl_->batch->flush(); // nothing queued may point at a page about to go
    impl_->textures->releaseArt();
}

void Renderer::beginCollectingSprites() {
    impl_->textures->beginCollecting();
}

int Renderer::endCollectingSprites(std::span<const std::string> alsoWanted) {
    return impl_->textures->endCollecting(alsoWanted);
}

TextureMemory Renderer::textureMemory() const {
    return impl_->textures->memory();
}

int Renderer::atlasPages() const {
    return impl_->textures->atlasPages();
}

} // namespace gb
