// Headless at 1280 x 720:
//  1. the showcase scene's frame (world, then canvas) through the game's
//     drawing, against two bare SDL loops with as many textured triangles:
//     - "uniform": small quads of one sprite in one SDL_RenderGeometry call;
//     - "replay": the very geometry calls (textures, vertices, clips) the
//       showcase frame made, recorded once and sent straight to SDL, so the
//       same pixels are filled and only the engine's own work differs;
//     medians in ms and the ratios;
//  2. the pose cost of one character (animation update, pose, quads) for
//     every skeleton of the game;
//  3. the peak memory of the run (VmHWM).
// Figures only; nothing here passes or fails on time.
//
// The recording works by defining SDL_RenderGeometry and
// SDL_RenderSetClipRect here: the renderer library linked into this program
// calls these, which note the call while recording and hand it on to SDL's
// own (found with dlsym(RTLD_NEXT)).
//
//   showcase_bench [--assets DIR] [--frames N] [--screenshot FILE]

#include "heroes/controls/ControlComponents.h"
#include "menus/gallery/ArtCatalog.h"
#include "menus/gallery/GalleryComponents.h"
#include "platform/core/Assets.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "platform/render/Renderer.h"
#include "platform/scene2d/RenderSystem.h"
#include "platform/scene2d/Scene2dComponents.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SpriteSize.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiSystem.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <fstream>
#include <string>
#include <vector>

namespace {

// One call the showcase frame made to SDL.
struct RecordedCall {
    // Noted from the hooked call, which is how replayFrame gets hold of SDL's own renderer.
    SDL_Renderer* renderer = nullptr;
    // Borrowed, not owned: the replay has to run while the game's renderer still keeps its
    // textures alive.
    SDL_Texture* texture = nullptr;
    // Copied, because the caller may reuse its arrays as soon as the call returns.
    std::vector<SDL_Vertex> vertices;
    // Empty if the call passed no indices; the replay then passes null again and SDL takes the
    // vertices in order.
    std::vector<int> indices;
    bool setsClip = false; // a clip change rather than geometry
    // False stands for a null rectangle, which turns clipping off; clip is then left at zeros.
    bool clipOn = false;
    SDL_Rect clip{};
};
// True only while replayFrame runs its draw callback. The replay's own SDL calls pass through the
// same hooks, so with this still set they would append to recorded while it is being walked.
bool recording = false;
// Geometry and clip changes share one list because their order matters: a clip applies to the
// draws that follow it.
std::vector<RecordedCall> recorded;

} // namespace

// Takes the place of SDL's function for the whole program, so the bare loops go through it as well
// and pay one flag test per call. Only this call and the clip call are noted; a renderer that
// began to draw through other SDL functions would need hooks for them before the replay showed the
// same picture.
extern "C" int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                                  int numVertices, const int* indices, int numIndices) {
    using Fn = int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int);
    // RTLD_NEXT finds the definition after this one; calling SDL_RenderGeometry by name would come
    // straight back here. The static keeps the lookup to the first call.
    static const Fn next = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "SDL_RenderGeometry"));
    if (recording) {
        RecordedCall c;
        c.renderer = renderer;
        c.texture = texture;
        c.vertices.assign(vertices, vertices + numVertices);
        if (indices) c.indices.assign(indices, indices + numIndices);
        recorded.push_back(std::move(c));
    }
    return next(renderer, texture, vertices, numVertices, indices, numIndices);
}

// Works like the geometry hook. A null rectangle is a valid request to stop clipping, so it is
// noted through clipOn rather than skipped.
extern "C" int SDL_RenderSetClipRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
    using Fn = int (*)(SDL_Renderer*, const SDL_Rect*);
    static const Fn next = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "SDL_RenderSetClipRect"));
    if (recording) {
        RecordedCall c;
        c.renderer = renderer;
        c.setsClip = true;
        c.clipOn = rect != nullptr;
        if (rect) c.clip = *rect;
        recorded.push_back(std::move(c));
    }
    return next(renderer, rect);
}

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr int kWidth = 1280, kHeight = 720;

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Takes a copy, so sorting leaves the caller's samples in order. An even count gives the upper of
// the middle two: {1, 2, 3, 4} returns 3. No samples give 0.
double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
}

// Reads the kernel's high-water mark for resident memory, which does not drop when memory is
// freed, so it covers everything up to the call. The + 6 skips "VmHWM:", and atol passes over the
// blanks and stops before the unit. Returns -1 if the line or the file is absent.
long peakMemoryKb() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

struct FrameFigures {
    // The first two cover drawing alone; the logic tick is timed apart so that it does not enter
    // the ratios.
    double medianMs = 0, p90Ms = 0, tickMs = 0;
    double replayMs = 0; // the recorded frame sent straight to SDL
    int triangles = 0, geometryCalls = 0, textRenders = 0;
    std::size_t drawables = 0;
    std::string driver;
};

// Records one frame of the game's drawing, then sends those calls straight to
// SDL `frames` times (after a warm-up), each frame cleared and finished as
// the game's are. Returns the median ms.
template <class DrawFn> double replayFrame(DrawFn draw, int frames) {
    recorded.clear();
    recording = true;
    draw();
    recording = false;
    SDL_Renderer* sdl = nullptr;
    for (const RecordedCall& c : recorded)
        if (c.renderer) sdl = c.renderer;
    // Nothing was drawn, so there is no renderer to replay on; main shows the ratio as 0 in that
    // case.
    if (!sdl) return 0;
    std::vector<double> times;
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    // The first 60 passes warm up and are not kept.
    for (int f = 0; f < 60 + frames; ++f) {
        const auto t0 = Clock::now();
        // The clip left by the last recorded call would otherwise cut the first draws of the next
        // pass.
        SDL_RenderSetClipRect(sdl, nullptr);
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (const RecordedCall& c : recorded) {
            if (c.setsClip)
                SDL_RenderSetClipRect(sdl, c.clipOn ? &c.clip : nullptr);
            else
                SDL_RenderGeometry(sdl, c.texture, c.vertices.data(), static_cast<int>(c.vertices.size()),
                                   c.indices.empty() ? nullptr : c.indices.data(),
                                   static_cast<int>(c.indices.size()));
        }
        SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4); // wait for the frame
        // The clock stops before presenting, as it does for the game's own frame, so both figures
        // cover the same span.
        const auto t1 = Clock::now();
        SDL_RenderPresent(sdl);
        if (f >= 60) times.push_back(ms(t1 - t0));
    }
    return median(times);
}

// Loads the showcase and draws `frames` frames after a warm-up second.
bool measureShowcase(const fs::path& assets, int frames, const std::string& screenshot, FrameFigures& out) {
    gb::AssetCatalog catalog(assets);
    // The current catalog and loader are pointers to locals of this function, which is why both
    // are set back to null before it returns.
    gb::AssetCatalog::setCurrent(&catalog);
    gb::World world;
    auto* render = world.addSystem(std::make_unique<gb::RenderSystem>(world));
    auto* ui = world.addSystem(std::make_unique<gb::UiSystem>(world));
    gb::SceneLoader loader(world, catalog);
    gb::setCurrentSceneLoader(&loader);
    std::vector<gb::LoadProblem> problems;
    const bool loaded = loader.loadScene("showcase", problems);
    for (const auto& p : problems)
        std::fprintf(stderr, "%s\n", p.format().c_str());
    std::string error;
    auto renderer = gb::Renderer::create(
        gb::RendererConfig{.headless = true, .width = kWidth, .height = kHeight, .assetsRoot = assets},
        error);
    // The scene and the renderer must both be there. Problems in the scene are printed either way,
    // but do not fail the run on their own.
    bool ok = loaded && renderer.has_value();
    if (!renderer) std::fprintf(stderr, "showcase_bench: %s\n", error.c_str());
    if (ok) {
        // Counts are kept as doubles too, so that median() serves them all.
        std::vector<double> draw, tick, tris, calls, texts;
        // Runs one tick and one draw but leaves presenting to the caller, so that the statistics
        // and the screenshot are taken from the frame just drawn.
        auto frame = [&](bool measured) {
            const auto t0 = Clock::now();
            world.tick();
            const auto t1 = Clock::now();
            renderer->beginFrame(gb::Color{0, 0, 0, 1});
            render->drawWorld(*renderer);
            ui->drawCanvases(*renderer);
            renderer->finish();
            // finish() lies inside the timed span and is followed by the same stop before
            // presenting as in the bare loops.
            const auto t2 = Clock::now();
            if (measured) {
                tick.push_back(ms(t1 - t0));
                draw.push_back(ms(t2 - t1));
                tris.push_back(renderer->stats().triangles);
                calls.push_back(renderer->stats().geometryCalls);
                texts.push_back(renderer->stats().textRenders);
            }
        };
        for (int f = 0; f < 60; ++f) {
            frame(false);
            renderer->present();
        }
        for (int f = 0; f < frames; ++f) {
            frame(true);
            // Saved once, on the last measured frame, after its times are taken and before it is
            // presented. A failure is reported but does not fail the run.
            if (f == frames - 1 && !screenshot.empty() && !renderer->saveScreenshot(screenshot, error))
                std::fprintf(stderr, "showcase_bench: %s\n", error.c_str());
            renderer->present();
        }
        // Comes after the measured frames and does not tick the world, so the recorded picture
        // shows the state of the last of them. The renderer is still alive here, which the
        // borrowed textures need.
        out.replayMs = replayFrame(
            [&] {
                renderer->beginFrame(gb::Color{0, 0, 0, 1});
                render->drawWorld(*renderer);
                ui->drawCanvases(*renderer);
                renderer->finish();
            },
            frames);
        out.medianMs = median(draw);
        out.p90Ms = percentile(draw, 0.9);
        out.tickMs = median(tick);
        out.triangles = static_cast<int>(median(tris));
        out.geometryCalls = static_cast<int>(median(calls));
        out.textRenders = static_cast<int>(median(texts));
        // Counted in the latest draw, which is the one made for the recording.
        out.drawables = render->lastDrawn();
        out.driver = std::string(renderer->driverName());
    }
    // The game's renderer is let go before the bare loop opens a window of its own.
    renderer.reset();
    gb::setCurrentSceneLoader(nullptr);
    gb::AssetCatalog::setCurrent(nullptr);
    return ok;
}

// The same number of textured triangles in a bare SDL loop: quads of one
// sprite spread over the frame, moving a little each frame, one geometry call.
bool measureBareSdl(const fs::path& assets, int triangles, int frames, double& medianMs) {
    // Override priority makes these win over SDL's environment variables, so the loop runs on
    // OpenGL without a screen.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_OVERRIDE);
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window* window =
        SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    SDL_Texture* texture =
        renderer ? IMG_LoadTexture(renderer, (assets / "art/effects/particle_soft.png").string().c_str())
                 : nullptr;
    bool ok = texture != nullptr;
    if (!ok) std::fprintf(stderr, "showcase_bench: bare SDL: %s\n", SDL_GetError());
    if (ok) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        // Rounded up to whole quads: 1001 triangles become 501 quads, which draw 1002. At least
        // one quad is drawn even if the showcase reported none.
        const int quads = std::max(1, (triangles + 1) / 2);
        std::vector<SDL_Vertex> v(static_cast<std::size_t>(quads) * 4);
        std::vector<int> idx;
        idx.reserve(static_cast<std::size_t>(quads) * 6);
        // Each quad is two triangles over four shared vertices; quad 1 uses 4, 5, 6 and 4, 6, 7.
        // The list stays the same for every frame.
        for (int i = 0; i < quads; ++i)
            for (int k : {0, 1, 2, 0, 2, 3})
                idx.push_back(i * 4 + k);
        const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        std::vector<double> times;
        Uint32 pixel = 0;
        const SDL_Rect one{0, 0, 1, 1};
        for (int f = 0; f < 60 + frames; ++f) {
            const auto t0 = Clock::now();
            SDL_SetRenderDrawColor(renderer, 30, 40, 60, 255);
            SDL_RenderClear(renderer);
            for (int i = 0; i < quads; ++i) {
                const float t = static_cast<float>(i) * 0.618034f;
                // Each quad drifts right by one pixel a frame and wraps at the right edge, while y
                // stays fixed. Quad 2 has t = 1.236 and starts at x = 1207.6, y = 755.2 - 720 =
                // 35.2.
                const float x = std::fmod(t * 977.f + static_cast<float>(f), kWidth);
                const float y = std::fmod(t * 611.f, kHeight);
                // Half the side length lies from 20 up to 50 pixels and does not depend on the
                // frame, so the filled area stays nearly steady.
                const float a = t + static_cast<float>(f) * 0.05f, h = 20 + std::fmod(t * 37.f, 30.f);
                const float c = std::cos(a) * h, s = std::sin(a) * h;
                // Green stays between 128 and 255: quad 3 gets 128 + 111 = 239, and quad 4 wraps
                // to 128 + 20 = 148.
                const SDL_Color col{255, static_cast<Uint8>(128 + (i * 37) % 128), 200, 230};
                SDL_Vertex* q = &v[static_cast<std::size_t>(i) * 4];
                q[0] = {{x - c + s, y - s - c}, col, uv[0]};
                q[1] = {{x + c + s, y + s - c}, col, uv[1]};
                q[2] = {{x + c - s, y + s + c}, col, uv[2]};
                q[3] = {{x - c - s, y - s + c}, col, uv[3]};
            }
            SDL_RenderGeometry(renderer, texture, v.data(), quads * 4, idx.data(), quads * 6);
            SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4); // wait for the frame
            const auto t1 = Clock::now();
            SDL_RenderPresent(renderer);
            if (f >= 60) times.push_back(ms(t1 - t0));
        }
        medianMs = median(times);
    }
    // Any of the three may be null after a failed start. The texture goes first, because
    // destroying a renderer frees its textures as well.
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    // Hints hold for the whole process, so the forced ones are removed again.
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return ok;
}

// One character's frame: advance its animation, pose it, collect its quads.
// Returns microseconds per character (median over rounds of `characters`).
double poseCostUs(const std::shared_ptr<const gb::SkeletonData>& data, int characters, int rounds,
                  std::size_t& quadsOut) {
    std::vector<gb::Skeleton> skeletons;
    std::vector<gb::AnimationState> states;
    // Room for all characters is set aside first, so that adding one does not move those already
    // built.
    skeletons.reserve(static_cast<std::size_t>(characters));
    states.reserve(static_cast<std::size_t>(characters));
    const auto anims = data->animations();
    for (int i = 0; i < characters; ++i) {
        skeletons.emplace_back(data);
        states.emplace_back(data);
        // Animations are handed out in turn: with three of them, characters 0, 3 and 6 play the
        // first. A skeleton without animations is still measured, just with none set.
        if (!anims.empty())
            states.back().setAnimation(0, anims[static_cast<std::size_t>(i) % anims.size()].name, true);
        // Character 63 of 64 starts 0.819 s in, so a round covers many moments of the cycles
        // rather than one pose.
        states.back().update(0.013f * static_cast<float>(i)); // spread the characters over their cycles
    }
    std::vector<gb::SkeletonQuad> quads;
    // One buffer serves every character; clear() keeps its capacity, so repeated allocation stays
    // out of the timing.
    quads.reserve(256);
    std::vector<double> perCharacter;
    for (int r = 0; r < rounds; ++r) {
        const auto t0 = Clock::now();
        for (int i = 0; i < characters; ++i) {
            auto& st = states[static_cast<std::size_t>(i)];
            auto& sk = skeletons[static_cast<std::size_t>(i)];
            // States carry over between rounds, so 200 rounds play 200 / 60 = 3.3 s of animation.
            // The pose is applied before the quads are collected, as they are read from the posed
            // skeleton.
            st.update(1.f / 60);
            sk.setRootTransform(gb::Affine2::trs({static_cast<float>(i), 0}, 0, {1, 1}));
            st.apply(sk);
            quads.clear();
            sk.collectQuads(quads);
        }
        // Milliseconds for the round become microseconds per character: 0.32 ms for 64 characters
        // is 5 us.
        perCharacter.push_back(ms(Clock::now() - t0) * 1000 / characters);
    }
    // This is the count of the last character in the last round, not a total, as the buffer is
    // emptied for each one.
    quadsOut = quads.size();
    return median(perCharacter);
}

} // namespace

// Runs the showcase first because its triangle count sets the size of the bare loop, then the
// skeletons, then reads the memory peak. Returns 2 for a wrong command line, 1 if the showcase or
// the bare loop could not run, and 0 otherwise, however slow the figures are.
int main(int argc, char** argv) {
    fs::path assets = GB_BENCH_ASSETS;
    int frames = 300;
    std::string screenshot;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option given last without its value fails this test, matches no other branch and ends
        // in the usage text.
        if (a == "--assets" && i + 1 < argc) {
            assets = argv[++i];
        } else if (a == "--frames" && i + 1 < argc) {
            // Text that is not a number reads as 0 and becomes 1, so there is always a sample to
            // take a median of.
            frames = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--screenshot" && i + 1 < argc) {
            screenshot = argv[++i];
        } else {
            std::fprintf(stderr, "usage: showcase_bench [--assets DIR] [--frames N] [--screenshot FILE]\n");
            return 2;
        }
    }
    // Components are registered before measureShowcase loads the scene.
    gb::registerScene2dComponents();
    gb::registerUiComponents();
    gb::registerControlComponents();
    gb::registerGalleryComponents();

    FrameFigures showcase;
    if (!measureShowcase(assets, frames, screenshot, showcase)) return 1;
    double bare = 0;
    if (!measureBareSdl(assets, showcase.triangles, frames, bare)) return 1;

    std::printf("showcase_bench: %dx%d headless, %s renderer, %d frames measured\n", kWidth, kHeight,
                showcase.driver.c_str(), frames);
    std::printf(
        "showcase frame:    median %.3f ms  p90 %.3f ms  (%d triangles, %d geometry calls, %zu drawables, "
        "%d strings rasterised; logic tick %.3f ms)\n",
        showcase.medianMs, showcase.p90Ms, showcase.triangles, showcase.geometryCalls, showcase.drawables,
        showcase.textRenders, showcase.tickMs);
    std::printf(
        "bare SDL, uniform: median %.3f ms  (%d triangles of one sprite, one SDL_RenderGeometry call)\n",
        bare, showcase.triangles);
    std::printf(
        "bare SDL, replay:  median %.3f ms  (the frame's own %d geometry calls sent straight to SDL)\n",
        showcase.replayMs, showcase.geometryCalls);
    // A zero time means nothing was measured; the ratio then prints as 0.00 instead of dividing by
    // it.
    std::printf(
        "ratio:             %.2fx against the replay, %.2fx against the uniform loop  (target <= 1.5x)\n",
        showcase.replayMs > 0 ? showcase.medianMs / showcase.replayMs : 0.0,
        bare > 0 ? showcase.medianMs / bare : 0.0);

    // Pose cost of every skeleton of the game, 64 characters at a time.
    const gb::SpriteSizeFn sizes = gb::pngSpriteSizes(assets);
    double sum = 0, worst = 0;
    std::string worstName;
    int count = 0;
    for (const std::string& name : gb::listSkeletons(assets)) {
        std::vector<gb::LoadProblem> errors;
        auto data = gb::SkeletonData::load(assets / "skeletons" / (name + ".json"), name, sizes, errors);
        // A skeleton that does not load is passed over and does not count towards the mean.
        if (!data) continue;
        std::size_t quads = 0;
        const double us = poseCostUs(data, 64, 200, quads);
        std::printf("skeleton pose:     %-20s %6.2f us per character (%zu bones, %zu quads)\n", name.c_str(),
                    us, data->bones().size(), quads);
        sum += us;
        ++count;
        if (us > worst) {
            worst = us;
            worstName = name;
        }
    }
    if (count > 0)
        std::printf("skeleton pose:     mean %.2f us over %d skeletons, most %.2f us (%s)\n", sum / count,
                    count, worst, worstName.c_str());
    // Read last, so that the peak takes in the showcase, the bare loop and all skeletons.
    std::printf("peak memory:       VmHWM %ld kB\n", peakMemoryKb());
    return 0;
}
