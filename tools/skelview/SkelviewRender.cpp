/*
 * Draws into an offscreen picture through SDL and saves it as a PNG. Creation first tries an
 * OpenGL renderer with a target texture, then falls back to a software renderer that draws
 * straight into a surface. The drawing calls use whichever renderer was made and need not know
 * which; only saving differs, because GL pixels must be read back first. Sprite textures are
 * loaded on first use and kept until the canvas is destroyed.
 */
#include "skelview/SkelviewRender.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <cstdlib>

namespace skelview {

// Exactly one of target and surface is set in a working canvas, and save tells the two modes apart
// by whether surface is null.
struct Canvas::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* target = nullptr;  // GL: everything is drawn here
    SDL_Surface* surface = nullptr; // software: everything is drawn here
    TTF_Font* font = nullptr;
    bool sdlVideo = false;
    int width = 0, height = 0;
};

namespace {

void setColor(SDL_Renderer* r, gb::Color32 c) {
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
}

// Returns false at the first step that fails and leaves what it made so far in m; the caller must
// then call release before building the software renderer.
bool tryGl(Canvas::Impl& m) {
    // A driver chosen in the environment wins; otherwise the offscreen driver lets this run
    // without a display.
    if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // Recorded at once, because the destructor must shut video down even if a later GL step fails
    // and the software path is used.
    m.sdlVideo = true;
    // The hidden 64 by 64 window only carries the GL context. The picture's real size is that of
    // the target texture.
    m.window = SDL_CreateWindow("skelview", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!m.window) return false;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!m.renderer) return false;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(m.renderer, &info);
    // A limit of 0 means the renderer states none, so it is not compared. With a limit of 16384, a
    // picture 20000 wide goes to the software renderer.
    if ((info.max_texture_width && m.width > info.max_texture_width) ||
        (info.max_texture_height && m.height > info.max_texture_height))
        return false;
    m.target =
        SDL_CreateTexture(m.renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, m.width, m.height);
    // The target stays bound from here on, so later drawing and the read-back in save both use it.
    if (!m.target || SDL_SetRenderTarget(m.renderer, m.target) != 0) return false;
    return true;
}

// The renderer goes before the window or surface it draws to. Clearing the pointers lets create
// reuse the struct and makes a second call harmless.
void release(Canvas::Impl& m) {
    if (m.target) SDL_DestroyTexture(m.target);
    if (m.renderer) SDL_DestroyRenderer(m.renderer);
    if (m.window) SDL_DestroyWindow(m.window);
    if (m.surface) SDL_FreeSurface(m.surface);
    m.target = nullptr;
    m.renderer = nullptr;
    m.window = nullptr;
    m.surface = nullptr;
}

} // namespace

std::unique_ptr<Canvas> Canvas::create(int width, int height, const std::filesystem::path& assetsDir,
                                       std::string& error) {
    std::unique_ptr<Canvas> c(new Canvas());
    c->impl_ = std::make_unique<Impl>();
    c->assets_ = assetsDir;
    Impl& m = *c->impl_;
    m.width = width;
    m.height = height;
    if (tryGl(m)) {
        c->driver_ = "opengl";
    } else {
        release(m);
        m.surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
        if (m.surface) m.renderer = SDL_CreateSoftwareRenderer(m.surface);
        if (!m.renderer) {
            error = std::string("no renderer: ") + SDL_GetError();
            // Dropping c runs the destructor, which cleans up whatever was made.
            return nullptr;
        }
        c->driver_ = "software";
    }
    SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_BLEND);
    IMG_Init(IMG_INIT_PNG);
    // Text is optional: without SDL_ttf or either font file, font stays null and text draws
    // nothing, but the canvas still works.
    if (TTF_Init() == 0) {
        for (const auto& f : {assetsDir / "fonts" / "DejaVuSans.ttf",
                              std::filesystem::path("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")}) {
            m.font = TTF_OpenFont(f.string().c_str(), 13);
            if (m.font) break;
        }
    }
    return c;
}

// Textures go first, because destroying the renderer would free them and leave these handles
// dangling. The font is closed before TTF_Quit for a similar reason, and the SDL subsystems are
// shut down last.
Canvas::~Canvas() {
    if (!impl_) return;
    for (auto& [name, t] : textures_)
        if (t) SDL_DestroyTexture(static_cast<SDL_Texture*>(t));
    if (impl_->font) TTF_CloseFont(impl_->font);
    release(*impl_);
    if (TTF_WasInit()) TTF_Quit();
    IMG_Quit();
    if (impl_->sdlVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
}

void Canvas::clear(gb::Color32 c) {
    setColor(impl_->renderer, c);
    SDL_RenderClear(impl_->renderer);
}

void Canvas::fillRect(gb::Rect r, gb::Color32 c) {
    setColor(impl_->renderer, c);
    const SDL_FRect fr{r.x, r.y, r.w, r.h};
    SDL_RenderFillRectF(impl_->renderer, &fr);
}

void Canvas::line(gb::Vec2 a, gb::Vec2 b, gb::Color32 c) {
    setColor(impl_->renderer, c);
    SDL_RenderDrawLineF(impl_->renderer, a.x, a.y, b.x, b.y);
}

// Looks the sprite up by name and loads its PNG only the first time. The result is owned by the
// cache, so callers must not destroy it.
void* Canvas::texture(std::string_view sprite) {
    if (const auto it = textures_.find(sprite); it != textures_.end()) return it->second;
    const std::filesystem::path file = assets_ / "art" / (std::string(sprite) + ".png");
    SDL_Texture* t = nullptr;
    if (SDL_Surface* s = IMG_Load(file.string().c_str())) {
        t = SDL_CreateTextureFromSurface(impl_->renderer, s);
        SDL_FreeSurface(s);
        if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    }
    if (!t) missing_.insert(std::string(sprite));
    // A null is cached too, so a sprite that cannot be loaded is tried once and not again for
    // every quad.
    textures_.emplace(std::string(sprite), t);
    return t;
}

void Canvas::quads(std::span<const gb::SkeletonQuad> quads) {
    // Two triangles, 0-1-2 and 0-2-3, share the diagonal from corner 0 to corner 2. Corners
    // therefore have to run around the edge, starting at the image's top left, to match the
    // texture coordinates below.
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    static constexpr float kUv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const gb::SkeletonQuad& q : quads) {
        auto* tex = static_cast<SDL_Texture*>(texture(q.sprite));
        gb::Color32 c = q.color.to32();
        if (!tex) c = {255, 0, 255, 160}; // a missing sprite shows as magenta
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) {
            v[i].position = {q.corners[i].x, q.corners[i].y};
            v[i].color = {c.r, c.g, c.b, c.a};
            v[i].tex_coord = {kUv[i][0], kUv[i][1]};
        }
        SDL_RenderGeometry(impl_->renderer, tex, v, 4, kIndices, 6);
    }
}

void Canvas::text(gb::Vec2 topLeft, const std::string& s, gb::Color32 c) {
    if (!impl_->font || s.empty()) return;
    SDL_Surface* surf = TTF_RenderUTF8_Blended(impl_->font, s.c_str(), SDL_Color{c.r, c.g, c.b, c.a});
    if (!surf) return;
    if (SDL_Texture* t = SDL_CreateTextureFromSurface(impl_->renderer, surf)) {
        // The position is cut to whole pixels, so 6.8 draws at 6.
        const SDL_Rect dst{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), surf->w, surf->h};
        SDL_RenderCopy(impl_->renderer, t, nullptr, &dst);
        SDL_DestroyTexture(t);
    }
    SDL_FreeSurface(surf);
}

bool Canvas::save(const std::filesystem::path& file, std::string& error) {
    Impl& m = *impl_;
    // SDL may still hold queued draw calls, and the software path reads the surface directly, so
    // without this flush the last shapes could be missing.
    SDL_RenderFlush(m.renderer);
    SDL_Surface* out = m.surface;
    SDL_Surface* read = nullptr;
    // No surface means the GL path: copy the target into a temporary surface, which is freed after
    // the PNG is written. The software surface belongs to the canvas and is not freed here.
    if (!out) {
        read = SDL_CreateRGBSurfaceWithFormat(0, m.width, m.height, 32, SDL_PIXELFORMAT_ABGR8888);
        if (!read || SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, read->pixels,
                                          read->pitch) != 0) {
            error = std::string("cannot read the picture back: ") + SDL_GetError();
            if (read) SDL_FreeSurface(read);
            return false;
        }
        out = read;
    }
    const bool ok = IMG_SavePNG(out, file.string().c_str()) == 0;
    if (!ok) error = "cannot write " + file.string() + ": " + IMG_GetError();
    if (read) SDL_FreeSurface(read);
    return ok;
}

} // namespace skelview
