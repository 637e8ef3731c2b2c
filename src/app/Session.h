#pragma once
// One run of the game: its store, content, world, devices and script, in three steps that the
// desktop loop and the browser's frame callback both drive:
//
//   if (session.start()) while (session.frame()) wait session.idleSeconds();
//   return session.finish();
//
// In a window, frame() runs the logic frames that real time has made due (a few at most after a
// stall) and draws once; headless, it runs one logic frame and draws nothing.

#include "app/Autoplay.h"
#include "app/CommandLine.h"
#include "app/SaveNotice.h"
#include "app/ScriptPlayer.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Assets.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "platform/host/AdService.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualPad.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/Renderer.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gb {

class GameSetup;

class Session : public ScriptHost {
public:
    explicit Session(const Options& o);
    ~Session() override;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Everything before the first frame. False when the run is already over (a fatal error, the
    // stress benchmark): exitCode() holds its code and finish() is not called.
    bool start();
    // One turn of the main loop; false when the run is over.
    bool frame();
    // After frame() has run nothing: how long until a logic frame is due.
    double idleSeconds() const { return idle_; }
    // The pictures and dumps asked for at exit, then the world goes; returns the exit code.
    int finish();
    int exitCode() const { return code_; }

    // The live scene and the saved keys as JSON, for dumps and for the browser page's tests.
    std::string sceneJson() const;
    std::string prefsJson() const;
    // The centre of the named live object in window coordinates (where a touch lands on it).
    std::optional<Vec2> windowPointOf(const std::string& path);

    // ScriptHost.
    void pointer(int id, int phase, Vec2 canvas) override;
    void key(const std::string& name, bool down) override;
    bool padButton(const std::string& name, bool down, std::string& error) override;
    bool padAxis(const std::string& name, float value, std::string& error) override;
    std::optional<Vec2> locate(const std::string& path) override;
    bool screenshot(const std::string& file) override;
    bool dumpScene(const std::string& file) override;
    bool dumpPrefs(const std::string& file) override;
    void windowFocus(bool gained) override;
    void quit() override;

private:
    using Clock = std::chrono::steady_clock;

    bool openDevicesAndContent();
    bool buildWorld();
    void endWorld(bool dumpPrefsAsked);
    void releaseGlobals();
    int fatal(const std::string& message);
    int fatal(const std::vector<LoadProblem>& problems);
    Vec2 windowSize() const;
    Renderer* ensureRenderer();
    int bench();
    bool pumpInput();
    bool running() const;
    void keepSavedProgress();
    void loadControllerMappings(const std::filesystem::path& dataDir);
    // The window (or the headless picture) the options ask for.
    RendererConfig rendererConfig(bool headless, const std::filesystem::path& assets) const;

    const Options& opt_;
    std::unique_ptr<PrefStore> store_;
    std::optional<Renderer> renderer_;
    std::optional<AudioDevice> audio_;
    std::optional<Input> input_;
    std::unique_ptr<VirtualPad> scriptPad_; // after input_: pulled out before the devices close
    std::string scriptPadError_;
    std::optional<AssetCatalog> catalog_;
    std::unique_ptr<AdService> ads_;
    std::filesystem::path assetsRoot_;
    std::optional<std::vector<ScriptCommand>> script_;
    // The world and what hangs on it; destroyed in reverse order by endWorld().
    std::optional<World> world_;
    std::unique_ptr<GameSetup> setup_;
    std::optional<SceneLoader> loader_;
    std::optional<ScriptPlayer> player_;
    std::optional<Autoplay> autoplay_;

    // The main loop's clock.
    bool windowed_ = false;
    Clock::time_point last_{};
    double pending_ = 0;
    long long frames_ = 0;
    double idle_ = 0;
    bool sceneLoaded_ = false;
    bool resetClock_ = false;
    bool scriptFailed_ = false;
    std::uint64_t keptChanges_ = 0;

    int code_ = 0;
    SaveProblem saveProblem_ = SaveProblem::none;
    std::map<int, Vec2> lastPointer_;
    std::optional<long> barePeakKb_; // the stress battle's yardstick for memory
};

} // namespace gb
