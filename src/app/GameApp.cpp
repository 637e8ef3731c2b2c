#include "app/GameApp.h"

#include <cstdio>
#include <fstream>
#include <random>

#include <nlohmann/json.hpp>

#include "app/ContentCheck.h"
#include "app/GameSetup.h"
#include "data/GameContent.h"
#include "data/content/Content.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneDump.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "platform/host/DeviceLanguage.h"
#include "platform/host/Paths.h"
#include "platform/prefs/PrefStore.h"

namespace gb {
namespace {

// A fatal error: one clear line, exit code 1.
int fatal(const std::string& message) {
    logError("gatebreak: " + message);
    return 1;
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

} // namespace

int runGame(const Options& opt) {
    const std::filesystem::path assetsRoot =
        opt.assetsDir.empty() ? executableFolder() / "assets" : std::filesystem::path(opt.assetsDir);

    if (opt.validateContent) {
        std::vector<LoadProblem> problems;
        validateAllContent(assetsRoot, problems);
        bool errors = false;
        for (const auto& p : problems) {
            std::puts(p.format().c_str());
            errors |= !p.warning;
        }
        return errors ? 1 : 0;
    }

    if (!opt.lang.empty()) overrideDeviceLanguage(opt.lang);
    random::seed(opt.seed.value_or(static_cast<unsigned long long>(std::random_device{}())));

    // Saved progress.
    std::filesystem::path dataDir = opt.dataDir.empty() ? userDataFolder() : std::filesystem::path(opt.dataDir);
    if (dataDir.empty()) return fatal("no writable data folder");
    auto opened = PrefStore::open(dataDir / PrefStore::kFileName);
    if (!opened.error.empty()) return fatal(opened.error);
    if (!opened.movedAsidePath.empty())
        logError("gatebreak: the saved progress was damaged; it was kept as " + opened.movedAsidePath +
                 " and a fresh profile starts");
    PrefStore& prefs = *opened.store;
    PrefStore::setCurrent(&prefs);
    for (const auto& [key, value] : opt.prefs) {
        if (auto n = PrefStore::parseInt(value))
            prefs.setInt(key, *n);
        else
            prefs.setString(key, value);
    }

    // Content.
    std::vector<content::ContentProblem> contentProblems;
    content::ContentTables tables = content::loadContent(assetsRoot, contentProblems);
    for (const auto& p : contentProblems)
        if (!p.warning) return fatal("unreadable content: " + content::formatProblem(p));
    setGameContent(std::move(tables));

    AssetCatalog catalog(assetsRoot);
    AssetCatalog::setCurrent(&catalog);
    int exitCode = 0;
    {
        World world;
        GameSetup setup(world, catalog);
        std::vector<LoadProblem> problems;
        if (!setup.configureWorld(problems)) return fatal(problems.front().format());
        SceneLoader loader(world, catalog);
        setCurrentSceneLoader(&loader);
        std::vector<LoadProblem> sceneProblems;
        world.setSceneBuilder([&](World&, const std::string& scene) {
            sceneProblems.clear();
            // Scenes 0, 1 and 2 live in scene0.json ...; the others by name.
            const bool numbered = !scene.empty() && scene.find_first_not_of("0123456789") == std::string::npos;
            const bool ok = loader.loadScene(numbered ? "scene" + scene : scene, sceneProblems);
            for (const auto& p : sceneProblems) logError(p.format());
            return ok;
        });
        if (!world.loadSceneNow(opt.scene)) {
            setCurrentSceneLoader(nullptr);
            AssetCatalog::setCurrent(nullptr);
            return fatal("cannot load scene " + opt.scene);
        }

        const long long frames = opt.frames.value_or(-1);
        for (long long f = 0; (frames < 0 || f < frames) && !world.quitRequested(); ++f) world.tick();
        exitCode = world.exitCode();

        if (!opt.dumpScene.empty() && !writeFile(opt.dumpScene, dumpScene(world).dump(1)))
            exitCode = fatal("cannot write " + opt.dumpScene);
        setCurrentSceneLoader(nullptr);
    }
    if (!opt.dumpPrefs.empty() && !writeFile(opt.dumpPrefs, prefsJson(prefs).dump(1)))
        exitCode = fatal("cannot write " + opt.dumpPrefs);
    AssetCatalog::setCurrent(nullptr);
    PrefStore::setCurrent(nullptr);
    return exitCode;
}

} // namespace gb
