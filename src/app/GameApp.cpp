#include "app/GameApp.h"

#include "app/AllocationCounter.h"
#include "app/Autoplay.h"
#include "app/ContentCheck.h"
#include "app/GameSetup.h"
#include "app/Presentation.h"
#include "app/ScriptPlayer.h"
#include "battle/DamageContracts.h"
#include "battle/GameManager.h"
#include "data/GameContent.h"
#include "heroes/HeroStats.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/AssetRefs.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneDump.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "platform/host/DeviceLanguage.h"
#include "platform/host/Paths.h"
#include "platform/input/Input.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/MessageBox.h"
#include "platform/render/Renderer.h"
#include "services/Audio.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <thread>

namespace gb {
namespace {

std::size_t countEnemies(World& world) {
    std::vector<IHealthEnemy*> enemies;
    world.findObjectsOfType<IHealthEnemy>(enemies);
    return enemies.size();
}

// A saved string need not be valid UTF-8 (a damaged store, a --pref of raw
// bytes): such bytes are written as U+FFFD instead of stopping the game.
std::string dumpText(const nlohmann::json& j) {
    return j.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text << '\n';
    return static_cast<bool>(out);
}

nlohmann::json prefsJson(const PrefStore& store) {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [key, value] : store.entries()) {
        if (const int* i = std::get_if<int>(&value))
            j[key] = *i;
        else
            j[key] = std::get<std::string>(value);
    }
    return j;
}

// Every object hears a window focus change (the battle pauses on it).
void broadcast(World& world, std::string_view message) {
    std::vector<GameObject*> queue;
    for (const auto& r : world.roots())
        queue.push_back(r.get());
    for (std::size_t i = 0; i < queue.size(); ++i) {
        queue[i]->sendMessage(message);
        for (const auto& ch : queue[i]->children())
            queue.push_back(ch.get());
    }
}

// One run of the game: its store, content, world, devices and script.
class Session : public ScriptHost {
public:
    explicit Session(const Options& o) : opt_(o) {}

    int run() {
        const std::filesystem::path assetsRoot =
            opt_.assetsDir.empty() ? executableFolder() / "assets" : std::filesystem::path(opt_.assetsDir);
        if (!opt_.lang.empty()) overrideDeviceLanguage(opt_.lang);
        random::seed(opt_.seed.value_or(static_cast<unsigned long long>(std::random_device{}())));

        std::optional<std::vector<ScriptCommand>> script;
        if (!opt_.script.empty()) {
            std::ifstream in(opt_.script, std::ios::binary);
            if (!in) return fatal("cannot read script " + opt_.script);
            std::stringstream ss;
            ss << in.rdbuf();
            ScriptError err;
            script = parseScript(ss.str(), err);
            if (!script) {
                logError("gatebreak: " + opt_.script + ": line " + std::to_string(err.line) + ": " +
                         err.message);
                return 3;
            }
        }

        // Saved progress. The benchmark plays on a profile of its own in memory,
        // so it never touches the player's.
        if (opt_.bench) {
            store_ = PrefStore::openInMemory();
        } else {
            const std::filesystem::path dataDir =
                opt_.dataDir.empty() ? userDataFolder() : std::filesystem::path(opt_.dataDir);
            if (dataDir.empty()) return fatal("no writable data folder");
            auto opened = PrefStore::open(dataDir / PrefStore::kFileName);
            if (!opened.error.empty()) return fatal(opened.error);
            if (!opened.movedAsidePath.empty())
                logError("gatebreak: the saved progress was damaged; it was kept as " +
                         opened.movedAsidePath + " and a fresh profile starts");
            store_ = std::move(opened.store);
        }
        PrefStore::setCurrent(store_.get());
        for (const auto& [key, value] : opt_.prefs) {
            if (auto n = PrefStore::parseInt(value))
                store_->setInt(key, *n);
            else
                store_->setString(key, value);
        }

        // Content, checked against the shape the game indexes.
        std::vector<LoadProblem> problems;
        auto tables = loadCheckedContent(assetsRoot, problems);
        if (!tables) return fatal(problems);
        setGameContent(std::move(*tables));

        // Devices: a window and sound, or nothing until a picture is asked for.
        if (!opt_.headless) {
            std::string error;
            renderer_ = Renderer::create(RendererConfig{.headless = false, .assetsRoot = assetsRoot}, error);
            if (!renderer_) return fatal("cannot open a window: " + error);
            audio_ = AudioDevice::open(error);
        } else {
            audio_ = AudioDevice::silent();
        }
        setAudioDevice(&*audio_);
        input_.emplace();
        assetsRoot_ = assetsRoot;

        catalog_.emplace(assetsRoot);
        AssetCatalog::setCurrent(&*catalog_);
        const int code = runWorld(script);
        AssetCatalog::setCurrent(nullptr);
        setAudioDevice(nullptr);
        PrefStore::setCurrent(nullptr);
        return code;
    }

    // ScriptHost.
    void pointer(int id, int phase, Vec2 canvas) override {
        if (phase == 2 && canvas.x < 0) canvas = lastPointer_[id];
        lastPointer_[id] = canvas;
        const auto type = phase == 0   ? InputEventType::PointerDown
                          : phase == 1 ? InputEventType::PointerMove
                                       : InputEventType::PointerUp;
        input_->inject(InputEvent::pointer(type, id, canvasToWindow(canvas, windowSize())));
    }
    void key(const std::string& name, bool down) override { input_->inject(InputEvent::key(down, name)); }
    std::optional<Vec2> locate(const std::string& path) override {
        GameObject* o = world_->findPath(path);
        if (!o) return std::nullopt;
        return canvasPointOf(*world_, *o, windowSize());
    }
    bool screenshot(const std::string& file) override {
        Renderer* r = ensureRenderer();
        if (!r) return false;
        drawFrame(*world_, *r);
        std::string error;
        const bool ok = r->saveScreenshot(file, error);
        if (!ok) logError("gatebreak: " + error);
        r->present();
        return ok;
    }
    bool dumpScene(const std::string& file) override {
        return writeFile(file, dumpText(gb::dumpScene(*world_)));
    }
    bool dumpPrefs(const std::string& file) override { return writeFile(file, dumpText(prefsJson(*store_))); }
    void quit() override { world_->quit(0); }

private:
    int fatal(const std::string& message) {
        logError("gatebreak: " + message);
        if (!opt_.headless) showErrorMessageBox("Gatebreak", message);
        return 1;
    }
    // Content the game cannot run on: each error as "FILE: PATH: message".
    int fatal(const std::vector<LoadProblem>& problems) {
        std::string shown;
        int lines = 0;
        for (const auto& p : problems) {
            if (p.warning) continue;
            logError(p.format());
            if (++lines <= 10) shown += p.format() + "\n";
        }
        if (lines > 10) shown += "... and " + std::to_string(lines - 10) + " more\n";
        if (!opt_.headless) showErrorMessageBox("Gatebreak", shown);
        return 1;
    }

    Vec2 windowSize() const {
        if (renderer_) {
            const Size s = renderer_->windowSize();
            return {static_cast<float>(s.w), static_cast<float>(s.h)};
        }
        return {1280, 720};
    }

    Renderer* ensureRenderer() {
        if (!renderer_) {
            std::string error;
            renderer_ = Renderer::create(RendererConfig{.headless = true, .assetsRoot = assetsRoot_}, error);
            if (!renderer_) {
                logError("gatebreak: cannot draw headless: " + error);
                return nullptr;
            }
        }
        return &*renderer_;
    }

    int runWorld(std::optional<std::vector<ScriptCommand>>& script) {
        World world;
        world_ = &world;
        GameSetup setup(world, *catalog_);
        std::vector<LoadProblem> problems;
        if (!setup.configureWorld(problems)) return fatal(problems);
        addPresentationSystems(world);
        SceneLoader loader(world, *catalog_);
        setCurrentSceneLoader(&loader);
        world.setSceneBuilder([&](World&, const std::string& scene) {
            // Scenes 0, 1 and 2 live in scene0.json ...; the others by name.
            const bool numbered =
                !scene.empty() && scene.find_first_not_of("0123456789") == std::string::npos;
            std::vector<LoadProblem> sp;
            const bool ok = loader.loadScene(numbered ? "scene" + scene : scene, sp);
            for (const auto& p : sp)
                logError(p.format());
            sceneLoaded_ = true;
            return ok;
        });
        world.setLoadingScreenBuilder(
            [&](World&) { return loader.instantiate("LoadingScreen", {}, nullptr); });
        int code = 0;
        if (opt_.bench) {
            code = world.loadSceneNow("2") ? bench(world) : fatal("cannot load the battle scene");
        } else if (!world.loadSceneNow(opt_.scene)) {
            code = fatal("cannot load scene " + opt_.scene);
        } else {
            std::optional<ScriptPlayer> player;
            if (script) player.emplace(std::move(*script));
            if (opt_.autoplay) autoplay_.emplace([this](const std::string& k, bool down) { key(k, down); });
            code = loop(world, player ? &*player : nullptr);
            if (code == 0 && !opt_.screenshot.empty() && !screenshot(opt_.screenshot)) code = 1;
            if (!opt_.dumpScene.empty() && !dumpScene(opt_.dumpScene))
                code = fatal("cannot write " + opt_.dumpScene);
        }
        if (!opt_.dumpPrefs.empty() && !dumpPrefs(opt_.dumpPrefs))
            code = fatal("cannot write " + opt_.dumpPrefs);
        setCurrentSceneLoader(nullptr);
        world_ = nullptr;
        return code;
    }

    // The stress battle: 40 walkers alive at once around the hero, the built-in
    // player fighting; per-frame cost of the simulation and of drawing.
    int bench(World& world) {
        Renderer* r = ensureRenderer();
        if (!r) return 1;
        // A hero who outlasts the crowd, so the fight goes on for the whole run.
        if (GameManager* gm = GameManager::instance)
            if (GameObject* hero = gm->Player.get())
                if (auto* stats = hero->getComponent<HeroStats>()) stats->heroHp() = 1000000000;
        autoplay_.emplace([this](const std::string& k, bool down) { key(k, down); });
        using Clock = std::chrono::steady_clock;
        auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
        std::vector<double> sim, draw;
        std::vector<std::uint64_t> allocs, quietAllocs;
        constexpr int kWarmup = 240, kMeasured = 900, kMonsters = 40;
        for (int f = 0; f < kWarmup + kMeasured; ++f) {
            if (f >= 60) {
                // The crowd arrives once the battle has started and is kept at
                // full strength: a fallen walker is replaced at once.
                GameObject* hero = world.findWithTag("Player");
                const float x0 = hero ? hero->position().x : 0;
                for (std::size_t n = countEnemies(world); n < kMonsters; ++n) {
                    const float x = x0 + 2.5f + static_cast<float>(spawned_ % 20) * 0.8f;
                    instantiate(TemplateRef{spawned_ % 2 ? "EnemyWalk2" : "EnemyWalk1"}, {x, 1.5f, 0},
                                nullptr);
                    ++spawned_;
                }
            }
            autoplay_->step(world);
            if (!pumpInput(world)) break;
            const std::uint64_t a0 = heapAllocations();
            const std::uint64_t o0 = world.objectsCreated();
            const auto t0 = Clock::now();
            world.tick();
            const auto t1 = Clock::now();
            const std::uint64_t a1 = heapAllocations();
            const bool spawnedNothing = world.objectsCreated() == o0;
            drawFrame(world, *r);
            r->finish();
            const auto t2 = Clock::now();
            r->present();
            if (f >= kWarmup) {
                sim.push_back(ms(t1 - t0));
                draw.push_back(ms(t2 - t1));
                allocs.push_back(a1 - a0);
                if (spawnedNothing) quietAllocs.push_back(a1 - a0);
            }
        }
        auto pct = [](std::vector<double> v, double q) {
            if (v.empty()) return 0.0;
            std::sort(v.begin(), v.end());
            return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
        };
        std::vector<double> allocD(allocs.begin(), allocs.end());
        std::size_t alive = 0;
        alive = countEnemies(world);
        std::printf("bench: %zu frames measured, %zu monsters alive at the end, %d spawned in all\n",
                    sim.size(), alive, spawned_);
        std::printf("bench: simulation  median %.3f ms  p99 %.3f ms\n", pct(sim, 0.5), pct(sim, 0.99));
        std::printf("bench: drawing     median %.3f ms  p99 %.3f ms  (%s, 1280x720)\n", pct(draw, 0.5),
                    pct(draw, 0.99), std::string(r->driverName()).c_str());
        std::vector<double> quietD(quietAllocs.begin(), quietAllocs.end());
        std::printf("bench: heap allocations per frame  median %.0f  p99 %.0f  max %.0f\n", pct(allocD, 0.5),
                    pct(allocD, 0.99), pct(allocD, 1.0));
        std::printf(
            "bench: in the %zu frames that spawn nothing (no hit numbers, effects, loot or monsters): "
            "median %.0f  p99 %.0f  max %.0f\n",
            quietD.size(), pct(quietD, 0.5), pct(quietD, 0.99), pct(quietD, 1.0));
        return 0;
    }

    // Input of one frame: devices, window events, then the interface.
    bool pumpInput(World& world) {
        input_->pump();
        InputEvent e;
        while (input_->poll(e)) {
            switch (e.type) {
            case InputEventType::Quit:
                return false;
            case InputEventType::FocusLost:
                audio_->setMuted(true);
                broadcast(world, "OnApplicationFocusLost");
                break;
            case InputEventType::FocusGained:
                audio_->setMuted(false);
                broadcast(world, "OnApplicationFocusGained");
                resetClock_ = true; // time away from the window is not caught up
                break;
            case InputEventType::Resized:
                input_->setWindowSize(e.size.x, e.size.y);
                break;
            case InputEventType::KeyDown:
                if (e.name() == "f11" && renderer_ && !renderer_->headless()) renderer_->toggleFullscreen();
                feedInput(world, e, windowSize());
                break;
            default:
                feedInput(world, e, windowSize());
                break;
            }
        }
        return true;
    }

    int loop(World& world, ScriptPlayer* player) {
        using Clock = std::chrono::steady_clock;
        const long long maxFrames = opt_.frames.value_or(-1);
        const bool windowed = renderer_ && !renderer_->headless();
        constexpr double kFrame = GameTime::kFrameSeconds;
        constexpr int kMaxCatchUp = 4; // after a stall, a few logic frames at most
        auto last = Clock::now();
        double pending = kFrame;
        long long frames = 0;
        while (!world.quitRequested() && (maxFrames < 0 || frames < maxFrames)) {
            if (windowed) {
                const auto now = Clock::now();
                pending += std::chrono::duration<double>(now - last).count();
                last = now;
                pending = std::min(pending, kMaxCatchUp * kFrame);
                if (pending < kFrame) {
                    std::this_thread::sleep_for(std::chrono::duration<double>(kFrame - pending));
                    continue;
                }
            }
            int steps = windowed ? static_cast<int>(pending / kFrame) : 1;
            for (; steps > 0 && !world.quitRequested() && (maxFrames < 0 || frames < maxFrames); --steps) {
                if (player) {
                    ScriptError err;
                    // The frame about to run is the first at or past the command's time.
                    if (!player->run(world.time().unscaledTime + kFrame, *this, err)) {
                        logError("gatebreak: " + opt_.script + ": line " + std::to_string(err.line) + ": " +
                                 err.message);
                        return 3;
                    }
                    if (world.quitRequested()) break;
                }
                if (autoplay_) autoplay_->step(world);
                if (!pumpInput(world)) {
                    world.quit(0);
                    break;
                }
                world.tick();
                ++frames;
                if (windowed) pending -= kFrame;
                if (sceneLoaded_ || resetClock_) {
                    // A load may have taken long: start the clock again.
                    sceneLoaded_ = false;
                    resetClock_ = false;
                    last = Clock::now();
                    pending = 0;
                    steps = 0;
                }
            }
            if (windowed) {
                drawFrame(world, *renderer_);
                renderer_->present();
            }
        }
        return world.exitCode();
    }

    const Options& opt_;
    std::unique_ptr<PrefStore> store_;
    std::optional<Renderer> renderer_;
    std::optional<AudioDevice> audio_;
    std::optional<Input> input_;
    std::optional<AssetCatalog> catalog_;
    std::filesystem::path assetsRoot_;
    World* world_ = nullptr;
    bool sceneLoaded_ = false;
    bool resetClock_ = false;
    int spawned_ = 0;
    std::map<int, Vec2> lastPointer_;
    std::optional<Autoplay> autoplay_;
};

} // namespace

int runGame(const Options& opt) {
    if (opt.validateContent)
        return runContentValidation(opt.assetsDir.empty() ? executableFolder() / "assets"
                                                          : std::filesystem::path(opt.assetsDir));
    Options o = opt;
    if (o.bench) o.headless = true; // the stress battle measures the headless frame
    Session session(o);
    return session.run();
}

} // namespace gb
