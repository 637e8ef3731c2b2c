// Headless frame cost of N textured, rotated, tinted quads at 1280 x 720:
// a bare SDL loop (every quad's triangles in one SDL_RenderGeometry call)
// against the same quads drawn one by one through the game's Renderer.
// Prints the median milliseconds per frame of each and their ratio.
//
//   render_bench [--benchmark_repetitions=N] [google benchmark flags]

#include "platform/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Times two ways of drawing the same picture and compares their medians. Both benchmarks take
// their quads from quad() and corners() and their texture from makeAssets(), so only the route to
// SDL differs. The reporter collects one figure per benchmark and quad count while the runs are
// printed, then divides them once all are done. main fills in default flags before the library
// reads them and deletes the texture folder at the end.
constexpr int kWidth = 1280, kHeight = 720;

// A 64 x 64 soft disc, written once into a private asset folder.
fs::path makeAssets() {
    // The static makes the folder and picture on the first call only; later calls return the same
    // path. The process id in the name keeps two runs at once out of each other's folder.
    static const fs::path root = [] {
        const fs::path dir = fs::temp_directory_path() / ("gb-render-bench-" + std::to_string(::getpid()));
        fs::create_directories(dir / "art/bench");
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                // RGBA32 means the bytes lie in the order R, G, B, A on any machine. Rows are
                // stepped by pitch because they may be padded.
                auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
                const float d = std::hypot(x - 31.5f, y - 31.5f) / 32.f;
                p[0] = static_cast<Uint8>(255 - x * 2);
                p[1] = static_cast<Uint8>(y * 3);
                p[2] = 200;
                // Alpha falls from about 255 in the middle to 191 at d = 0.5 and 0 at the rim.
                // Corner pixels have d = 1.39, where the formula goes negative and would not fit a
                // Uint8, hence the test for d >= 1.
                p[3] = static_cast<Uint8>(d >= 1 ? 0 : 255 * (1 - d * d));
            }
        IMG_SavePNG(s, (dir / "art/bench/disc.png").string().c_str());
        SDL_FreeSurface(s);
        return dir;
    }();
    return root;
}

// Quad i of frame f: position, angle, half size and tint, the same for both loops.
struct QuadSpec {
    // The angle is in radians, half is half the side length in pixels, and the tint parts lie
    // between 0 and 1.
    float x, y, angle, half, r, g, b, a;
};

// The result depends on nothing but its arguments, which is what keeps both loops alike. Only the
// angle uses the frame, by 0.05 radians each time, so places, sizes and tints stay put. Quad 2 has
// t = 1.236, which gives x = 1207.6, y = 755.2 - 720 = 35.2 and a half size of 12 + 17.7 = 29.7.
QuadSpec quad(int i, int frame) {
    const float t = static_cast<float>(i) * 0.618034f;
    return {std::fmod(t * 977.f, static_cast<float>(kWidth)),
            std::fmod(t * 611.f, static_cast<float>(kHeight)),
            t + frame * 0.05f,
            12 + std::fmod(t * 37.f, 28.f),
            0.5f + 0.5f * std::sin(t),
            0.5f + 0.5f * std::cos(t),
            1.f,
            0.6f + 0.4f * std::sin(t * 3)};
}

// Calls out(k, x, y) clockwise from the top left as seen at angle 0: with half = 12 that is (-12,
// -12), (12, -12), (12, 12), (-12, 12) around the centre. The texture coordinates in BM_BareSdl
// follow the same order.
template <typename Out> void corners(const QuadSpec& q, Out&& out) {
    const float c = std::cos(q.angle) * q.half, s = std::sin(q.angle) * q.half;
    out(0, q.x - c + s, q.y - s - c);
    out(1, q.x + c + s, q.y + s - c);
    out(2, q.x + c - s, q.y + s + c);
    out(3, q.x - c - s, q.y - s + c);
}

void BM_BareSdl(benchmark::State& state) {
    // Override priority makes these two choices win over SDL's environment variables.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_OVERRIDE);
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window* window =
        SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    SDL_Texture* texture =
        renderer ? IMG_LoadTexture(renderer, (makeAssets() / "art/bench/disc.png").string().c_str())
                 : nullptr;
    if (!texture) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const int n = static_cast<int>(state.range(0));
    std::vector<SDL_Vertex> vertices(static_cast<std::size_t>(n) * 4);
    // The indices never change, so they are built once outside the timing. Quad 1 gets 4, 5, 6 and
    // 4, 6, 7: two triangles sharing a diagonal.
    std::vector<int> indices;
    for (int i = 0; i < n; ++i)
        for (int k : {0, 1, 2, 0, 2, 3})
            indices.push_back(i * 4 + k);
    const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    int frame = 0;
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 30, 40, 60, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < n; ++i) {
            const QuadSpec q = quad(i, frame);
            const SDL_Color color{static_cast<Uint8>(q.r * 255), static_cast<Uint8>(q.g * 255),
                                  static_cast<Uint8>(q.b * 255), static_cast<Uint8>(q.a * 255)};
            SDL_Vertex* v = &vertices[static_cast<std::size_t>(i) * 4];
            corners(q, [&](int k, float x, float y) { v[k] = SDL_Vertex{{x, y}, color, uv[k]}; });
        }
        SDL_RenderGeometry(renderer, texture, vertices.data(), n * 4, indices.data(), n * 6);
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4); // wait for the frame
        SDL_RenderPresent(renderer);
        ++frame;
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    // The hints are global to the process, so they are put back before another benchmark creates
    // its own renderer.
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void BM_Renderer(benchmark::State& state) {
    gb::RendererConfig config;
    config.headless = true;
    config.assetsRoot = makeAssets();
    std::string error;
    auto renderer = gb::Renderer::create(config, error);
    // Without acceleration the ratio would compare two different kinds of renderer, so the run is
    // skipped.
    if (!renderer || !renderer->accelerated()) {
        state.SkipWithError(renderer ? "no GL renderer" : error.c_str());
        return;
    }
    const gb::Sprite disc = renderer->sprite("bench/disc");
    const int n = static_cast<int>(state.range(0));
    int frame = 0;
    for (auto _ : state) {
        renderer->beginFrame(gb::Color{30 / 255.f, 40 / 255.f, 60 / 255.f});
        for (int i = 0; i < n; ++i) {
            const QuadSpec q = quad(i, frame);
            gb::QuadCorners c;
            corners(q, [&](int k, float x, float y) { c[static_cast<std::size_t>(k)] = {x, y}; });
            renderer->drawQuad(disc, c, gb::Color{q.r, q.g, q.b, q.a});
        }
        renderer->finish();
        renderer->present();
        ++frame;
    }
    state.counters["geometryCalls"] = renderer->lastFrameStats().geometryCalls;
}

// Wall time is used because waiting for the graphics card costs little CPU time. The ratio table
// relies on milliseconds and on the quad count being the only argument.
BENCHMARK(BM_BareSdl)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Renderer)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Prints as usual and keeps each run's median for the ratio table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            // With repetitions the library's median aggregate is kept. A single repetition
            // produces no aggregates, so its plain run stands in for the median.
            if (median || (r.run_type == Run::RT_Iteration && r.repetitions <= 1))
                medians_[r.run_name.function_name][std::atoi(r.run_name.args.c_str())] =
                    r.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-8s %14s %14s %8s\n", "quads", "bare SDL ms", "Renderer ms", "ratio");
        for (const auto& [args, bare] : medians_["BM_BareSdl"]) {
            const auto& ours = medians_["BM_Renderer"];
            const auto it = ours.find(args);
            // A benchmark left out by a filter has no partner to divide by, so its row is dropped.
            if (it == ours.end()) continue;
            std::printf("%-8d %14.3f %14.3f %7.2fx%s\n", args, bare, it->second, it->second / bare,
                        it->second / bare <= 1.5 ? "" : "  (over the 1.5x target)");
        }
    }

private:
    std::map<std::string, std::map<int, double>> medians_;
};

} // namespace

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=9";
    bool given = false;
    for (char* a : args)
        given = given || std::string(a).rfind("--benchmark_repetitions", 0) == 0;
    // Inserted after the program name and only if the user gave no count of their own. The strings
    // must outlive Initialize, since args holds pointers into them.
    if (!given) args.insert(args.begin() + 1, repetitions.data());
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    args.insert(args.begin() + 1, aggregates.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(makeAssets(), ec);
    return 0;
}
