#include "app/Session.h"

#include "app/ContentCheck.h"
#include "app/GameSetup.h"
#include "app/PrefsDump.h"
#include "app/Presentation.h"
#include "app/SaveNotice.h"
#include "app/SceneArt.h"
#include "app/StressBattle.h"
#include "data/GameContent.h"
#include "data/profile/FirstRunProfile.h"
#include "platform/core/AssetRefs.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneDump.h"
#include "platform/host/AdService.h"
#include "platform/host/DeviceLanguage.h"
#include "platform/host/Paths.h"
#include "platform/host/SavedFiles.h"
#include "platform/input/VirtualPad.h"
#include "platform/render/BareProcess.h"
#include "platform/render/MessageBox.h"
#include "platform/ui/UiSystem.h"
#include "services/Audio.h"
#include "services/ads/DesktopAdService.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

namespace gb {
namespace {

bool writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text << '\n';
    return static_cast<bool>(out);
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

constexpr double kFrame = GameTime::kFrameSeconds;
constexpr int kMaxCatchUp = 4; // after a stall, a few logic frames at most

} // namespace

Session::Session(const Options& o) : opt_(o) {}
Session::~Session() = default;

bool Session::start() {
    // Measured before this process starts SDL: the child it forks must begin bare.
    if (opt_.bench) barePeakKb_ = bareGlProcessPeakKb();
    if (!openDevicesAndContent()) return false;
    catalog_.emplace(assetsRoot_);
    AssetCatalog::setCurrent(&*catalog_);
    // The host's adverts: simulated on the desktop, none with --no-ads (the
    // benchmark's battle shows none either).
    if (opt_.noAds || opt_.bench) {
        ads_ = std::make_unique<NoAdService>();
    } else {
        ads_ = std::make_unique<DesktopAdService>();
    }
    AdService::setCurrent(ads_.get());
    if (!buildWorld()) {
        endWorld(false);
        releaseGlobals();
        return false;
    }
    if (opt_.bench) {
        // The renderer first, so that the battle's art is read as it loads.
        code_ =
            ensureRenderer() && world_->loadSceneNow("2") ? bench() : fatal("cannot load the battle scene");
        endWorld(true);
        releaseGlobals();
        return false;
    }
    if (!world_->loadSceneNow(opt_.scene)) {
        code_ = fatal("cannot load scene " + opt_.scene);
        endWorld(true);
        releaseGlobals();
        return false;
    }
    showSaveNotice(saveProblem_);
    if (script_) player_.emplace(std::move(*script_));
    if (opt_.autoplay) {
        autoplay_.emplace([this](const std::string& k, bool down) { key(k, down); },
                          [this](Vec2 p) {
                              pointer(0, 0, p);
                              pointer(0, 2, p);
                          });
    }
    windowed_ = renderer_ && !renderer_->headless();
    last_ = Clock::now();
    pending_ = kFrame;
    return true;
}

// The store, the content tables and the devices. False (with code_ set) on a fatal error.
bool Session::openDevicesAndContent() {
    const std::filesystem::path assetsRoot =
        opt_.assetsDir.empty() ? defaultAssetsFolder() : std::filesystem::path(opt_.assetsDir);
    if (!opt_.lang.empty()) overrideDeviceLanguage(opt_.lang);
    // A stress battle plays the same fight every run unless told otherwise.
    random::seed(opt_.seed.value_or(opt_.bench ? kBenchSeed
                                               : static_cast<unsigned long long>(std::random_device{}())));

    if (!opt_.script.empty()) {
        std::string text, why;
        if (!readScriptFile(opt_.script, text, why)) {
            code_ = fatal("cannot read script " + opt_.script + ": " + why);
            return false;
        }
        ScriptError err;
        script_ = parseScript(text, err);
        if (!script_) {
            logError("gatebreak: " + opt_.script + ": line " + std::to_string(err.line) + ": " + err.message);
            code_ = 3;
            return false;
        }
    }

    // Content, checked against the shape the game indexes.
    std::vector<LoadProblem> problems;
    auto tables = loadCheckedContent(assetsRoot, problems);
    if (!tables) {
        code_ = fatal(problems);
        return false;
    }
    setGameContent(std::move(*tables));

    // Saved progress. The benchmark plays on a profile of its own in memory,
    // so it never touches the player's.
    std::filesystem::path dataDir;
    if (opt_.bench) {
        store_ = PrefStore::openInMemory();
    } else {
        dataDir = opt_.dataDir.empty() ? userDataFolder() : std::filesystem::path(opt_.dataDir);
        if (dataDir.empty()) {
            code_ = fatal("no writable data folder");
            return false;
        }
        auto opened = PrefStore::open(dataDir / PrefStore::kFileName); // says on stderr what it set aside
        if (!opened.error.empty()) {
            code_ = fatal(opened.error);
            return false;
        }
        saveProblem_ = saveProblemOf(opened);
        store_ = std::move(opened.store);
    }
    PrefStore::setCurrent(store_.get());
    // A fresh device gets its first-run profile before --pref writes over it.
    writeFirstRunProfileIfMissing(*store_, static_cast<int>(gameContent().dataDiamond.slDiamond.size()));
    for (const auto& [key, value] : opt_.prefs) {
        if (auto n = PrefStore::parseInt(value)) {
            store_->setInt(key, *n);
        } else {
            store_->setString(key, value);
        }
    }

    // Devices: a window and sound, or nothing until a picture is asked for.
    if (!opt_.headless) {
        std::string error;
        renderer_ = Renderer::create(rendererConfig(false, assetsRoot), error);
        if (!renderer_) {
            code_ = fatal("cannot open a window: " + error);
            return false;
        }
        audio_ = AudioDevice::open(error);
    } else {
        audio_ = AudioDevice::silent();
    }
    setAudioDevice(&*audio_);
    input_.emplace();
    // Headless, no window ever has the focus; a script's pad plays whether or
    // not one has.
    input_->setPadsWithoutFocus(opt_.headless || (script_ && usesPad(*script_)));
    loadControllerMappings(dataDir);
    if (script_ && usesPad(*script_)) {
        std::string error;
        scriptPad_ = VirtualPad::attach(kScriptPadName, error);
        if (!scriptPad_) scriptPadError_ = error;
        input_->pump(); // the game opens the pad before the script first moves it
    }
    assetsRoot_ = assetsRoot;
    return true;
}

bool Session::buildWorld() {
    world_.emplace();
    World& world = *world_;
    setup_ = std::make_unique<GameSetup>(world, *catalog_);
    std::vector<LoadProblem> problems;
    if (!setup_->configureWorld(problems)) {
        code_ = fatal(problems);
        return false;
    }
    addPresentationSystems(world);
    // The interface lays out for the screen it will be drawn on from the first frame.
    if (UiSystem* ui = UiSystem::of(world)) ui->setScreenSize(windowSize(), windowSize());
    SceneLoader& loader = loader_.emplace(world, *catalog_);
    setCurrentSceneLoader(&loader);
    world.addSystem(std::make_unique<SceneArt>(world, *catalog_))
        ->setRenderer(renderer_ ? &*renderer_ : nullptr);
    loader.setInstanceWatcher([this](std::string_view name) {
        if (SceneArt* art = SceneArt::of(*world_)) art->templateInstantiated(name);
    });
    world.setSceneBuilder([this, &loader](World&, const std::string& scene) {
        // Scenes 0, 1 and 2 live in scene0.json ...; the others by name.
        const bool numbered = !scene.empty() && scene.find_first_not_of("0123456789") == std::string::npos;
        std::vector<LoadProblem> sp;
        const bool ok = loader.loadScene(numbered ? "scene" + scene : scene, sp);
        for (const auto& p : sp)
            logError(p.format());
        sceneLoaded_ = true;
        return ok;
    });
    world.setLoadingScreenBuilder(
        [&loader](World&) { return loader.instantiate("LoadingScreen", {}, nullptr); });
    return true;
}

bool Session::running() const {
    const long long maxFrames = opt_.frames.value_or(-1);
    return !world_->quitRequested() && (maxFrames < 0 || frames_ < maxFrames);
}

bool Session::frame() {
    idle_ = 0;
    World& world = *world_;
    if (!running()) return false;
    if (windowed_) {
        const auto now = Clock::now();
        pending_ += std::chrono::duration<double>(now - last_).count();
        last_ = now;
        pending_ = std::min(pending_, kMaxCatchUp * kFrame);
        if (pending_ < kFrame) {
            idle_ = kFrame - pending_;
            return true;
        }
    }
    int steps = windowed_ ? static_cast<int>(pending_ / kFrame) : 1;
    for (; steps > 0 && running(); --steps) {
        if (player_) {
            ScriptError err;
            // The frame about to run is the first at or past the command's time.
            if (!player_->run(world.time().unscaledTime + kFrame, *this, err)) {
                logError("gatebreak: " + opt_.script + ": line " + std::to_string(err.line) + ": " +
                         err.message);
                scriptFailed_ = true;
                return false;
            }
            if (world.quitRequested()) break;
        }
        if (autoplay_) autoplay_->step(world);
        if (!pumpInput()) {
            world.quit(0);
            break;
        }
        world.tick();
        ++frames_;
        if (windowed_) pending_ -= kFrame;
        if (sceneLoaded_ || resetClock_) {
            // A load may have taken long: start the clock again.
            sceneLoaded_ = false;
            resetClock_ = false;
            last_ = Clock::now();
            pending_ = 0;
            steps = 0;
        }
    }
    keepSavedProgress();
    if (windowed_) {
        drawFrame(world, *renderer_);
        renderer_->present();
    }
    return running();
}

// What this turn wrote goes where it outlasts the program (a no-op where the store's file is on
// disk already).
void Session::keepSavedProgress() {
    if (!store_ || store_->changes() == keptChanges_) return;
    keptChanges_ = store_->changes();
    keepSavedFiles();
}

int Session::finish() {
    code_ = scriptFailed_ ? 3 : world_->exitCode();
    if (code_ == 0 && !opt_.screenshot.empty() && !screenshot(opt_.screenshot)) code_ = 1;
    if (!opt_.dumpScene.empty() && !dumpScene(opt_.dumpScene))
        code_ = fatal("cannot write " + opt_.dumpScene);
    endWorld(true);
    keepSavedProgress();
    releaseGlobals();
    return code_;
}

void Session::endWorld(bool dumpPrefsAsked) {
    if (dumpPrefsAsked && !opt_.dumpPrefs.empty() && !dumpPrefs(opt_.dumpPrefs))
        code_ = fatal("cannot write " + opt_.dumpPrefs);
    setCurrentSceneLoader(nullptr);
    autoplay_.reset();
    player_.reset();
    loader_.reset();
    setup_.reset();
    world_.reset();
}

void Session::releaseGlobals() {
    AdService::setCurrent(nullptr);
    AssetCatalog::setCurrent(nullptr);
    setAudioDevice(nullptr);
    PrefStore::setCurrent(nullptr);
}

std::string Session::sceneJson() const {
    // A saved text shown in the scene need not be UTF-8: such bytes come out as U+FFFD.
    return world_ ? gb::dumpScene(*world_).dump(1, ' ', false, nlohmann::json::error_handler_t::replace)
                  : std::string("null");
}

std::string Session::prefsJson() const {
    return store_ ? prefsDumpText(*store_) : std::string("{}");
}

void Session::pointer(int id, int phase, Vec2 canvas) {
    if (phase == 2 && canvas.x < 0) canvas = lastPointer_[id];
    lastPointer_[id] = canvas;
    const auto type = phase == 0   ? InputEventType::PointerDown
                      : phase == 1 ? InputEventType::PointerMove
                                   : InputEventType::PointerUp;
    input_->inject(InputEvent::pointer(type, id, canvasToWindow(canvas, windowSize())));
}

void Session::key(const std::string& name, bool down) {
    input_->inject(InputEvent::key(down, name));
}

void Session::windowFocus(bool gained) {
    input_->inject(InputEvent::of(gained ? InputEventType::FocusGained : InputEventType::FocusLost));
}

bool Session::padButton(const std::string& name, bool down, std::string& error) {
    error = !scriptPad_ ? scriptPadError_ : "no button " + name;
    return scriptPad_ && scriptPad_->setButton(name, down);
}

bool Session::padAxis(const std::string& name, float value, std::string& error) {
    error = !scriptPad_ ? scriptPadError_ : "no axis " + name;
    return scriptPad_ && scriptPad_->setAxis(name, value);
}

// A player remaps a pad SDL does not know (or one they want otherwise) by
// putting SDL mapping lines in gamecontrollerdb.txt in the data folder.
void Session::loadControllerMappings(const std::filesystem::path& dataDir) {
    if (dataDir.empty()) return;
    const std::filesystem::path file = dataDir / "gamecontrollerdb.txt";
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return;
    std::string error;
    if (input_->addControllerMappings(file, error) < 0)
        logError("gatebreak: " + file.string() + ": controller mappings not loaded: " + error);
}

std::optional<Vec2> Session::locate(const std::string& path) {
    GameObject* o = world_->findPath(path);
    if (!o) return std::nullopt;
    return canvasPointOf(*world_, *o, windowSize());
}

std::optional<Vec2> Session::windowPointOf(const std::string& path) {
    if (!world_) return std::nullopt;
    const std::optional<Vec2> canvas = locate(path);
    if (!canvas) return std::nullopt;
    return canvasToWindow(*canvas, windowSize());
}

bool Session::screenshot(const std::string& file) {
    Renderer* r = ensureRenderer();
    if (!r) return false;
    drawFrame(*world_, *r);
    std::string error;
    const bool ok = r->saveScreenshot(file, error);
    if (!ok) logError("gatebreak: " + error);
    r->present();
    return ok;
}

bool Session::dumpScene(const std::string& file) {
    return writeFile(file, sceneJson());
}

bool Session::dumpPrefs(const std::string& file) {
    return writeFile(file, prefsJson());
}

void Session::quit() {
    world_->quit(0);
}

int Session::fatal(const std::string& message) {
    logError("gatebreak: " + message);
    if (!opt_.headless) showErrorMessageBox("Gatebreak", message);
    return 1;
}

RendererConfig Session::rendererConfig(bool headless, const std::filesystem::path& assets) const {
    return RendererConfig{
        .headless = headless, .width = opt_.width, .height = opt_.height, .assetsRoot = assets};
}

// Content the game cannot run on: each error as "FILE: PATH: message".
int Session::fatal(const std::vector<LoadProblem>& problems) {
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

Vec2 Session::windowSize() const {
    if (renderer_) {
        const Size s = renderer_->windowSize();
        return {static_cast<float>(s.w), static_cast<float>(s.h)};
    }
    return {static_cast<float>(opt_.width), static_cast<float>(opt_.height)};
}

Renderer* Session::ensureRenderer() {
    if (!renderer_) {
        std::string error;
        renderer_ = Renderer::create(rendererConfig(true, assetsRoot_), error);
        if (!renderer_) {
            logError("gatebreak: cannot draw headless: " + error);
            return nullptr;
        }
        if (SceneArt* art = world_ ? SceneArt::of(*world_) : nullptr) art->setRenderer(&*renderer_);
    }
    return &*renderer_;
}

int Session::bench() {
    Renderer* r = ensureRenderer();
    if (!r) return 1;
    BenchHost host{.world = *world_,
                   .loader = *loader_,
                   .renderer = *r,
                   .key = [this](const std::string& k, bool down) { key(k, down); },
                   .pumpInput = [this] { return pumpInput(); },
                   .reloadBattle =
                       [this] {
                           if (world_->loadSceneNow("2")) return true;
                           fatal("cannot load the battle scene");
                           return false;
                       },
                   .monsters = opt_.benchMonsters,
                   .frames = opt_.frames,
                   .barePeakKb = barePeakKb_};
    return runStressBench(host);
}

// Input of one frame: devices, window events, then the interface.
bool Session::pumpInput() {
    World& world = *world_;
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

} // namespace gb
