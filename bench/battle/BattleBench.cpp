// One logic frame of the stress battle (the game's battle scene, the built-in player fighting a
// crowd of walkers kept at full strength), without drawing. Each benchmark run loads its own
// battle, lets the crowd arrive and the pools warm up, then times frames.
//
//   battle_bench --benchmark_enable_random_interleaving=true --benchmark_repetitions=5
//   valgrind --tool=callgrind --toggle-collect='*measuredFrame*' battle_bench
//       --benchmark_filter=BM_BattleFrame/40   (instruction counts, where times are too noisy)

#include "app/Autoplay.h"
#include "app/ContentCheck.h"
#include "app/GameSetup.h"
#include "app/Presentation.h"
#include "app/StressCrowd.h"
#include "data/GameContent.h"
#include "data/profile/FirstRunProfile.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "platform/input/InputEvent.h"
#include "platform/prefs/PrefStore.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

using namespace gb;

std::filesystem::path assetsRoot() {
    const char* env = std::getenv("GB_ASSETS");
    return env ? env : GB_BENCH_ASSETS;
}

// A battle as the game sets one up, headless and drawn by no one.
class StressBattle {
public:
    explicit StressBattle(int monsters) : catalog_(assetsRoot()) {
        random::seed(1);
        AssetCatalog::setCurrent(&catalog_);
        std::vector<LoadProblem> problems;
        auto tables = loadCheckedContent(catalog_.root(), problems);
        if (tables) setGameContent(std::move(*tables));
        PrefStore::setCurrent(store_.get());
        writeFirstRunProfileIfMissing(*store_, static_cast<int>(gameContent().dataDiamond.slDiamond.size()));
        setup_.emplace(world_, catalog_);
        setup_->configureWorld(problems);
        addPresentationSystems(world_);
        loader_.emplace(world_, catalog_);
        setCurrentSceneLoader(&*loader_);
        world_.setSceneBuilder([this](World&, const std::string& scene) {
            std::vector<LoadProblem> sp;
            return loader_->loadScene("scene" + scene, sp);
        });
        ok_ = world_.loadSceneNow("2");
        for (const auto& p : problems)
            logError(p.format());
        crowd_.emplace(world_, stressPlans(monsters).front());
        autoplay_.emplace([this](const std::string& key, bool down) {
            feedInput(world_, InputEvent::key(down, key), {1280, 720});
        });
        for (int f = 0; f < 300; ++f) // the crowd arrives, numbers and effects warm up
            frame(f >= 60);
    }
    ~StressBattle() {
        autoplay_.reset();
        crowd_.reset();
        setCurrentSceneLoader(nullptr);
        loader_.reset();
        setup_.reset();
        PrefStore::setCurrent(nullptr);
        AssetCatalog::setCurrent(nullptr);
    }
    bool ok() const { return ok_; }

    void frame(bool crowd = true) {
        autoplay_->step(world_);
        if (crowd) crowd_->topUp();
        world_.tick();
    }

private:
    AssetCatalog catalog_;
    std::unique_ptr<PrefStore> store_ = PrefStore::openInMemory();
    World world_;
    std::optional<GameSetup> setup_;
    std::optional<SceneLoader> loader_;
    std::optional<StressCrowd> crowd_;
    std::optional<Autoplay> autoplay_;
    bool ok_ = false;
};

// The timed frames apart from the warm-up, for callgrind's --toggle-collect=*measuredFrame*.
[[gnu::noinline]] void measuredFrame(StressBattle& battle) {
    battle.frame();
}

void BM_BattleFrame(benchmark::State& state) {
    StressBattle battle(static_cast<int>(state.range(0)));
    if (!battle.ok()) {
        state.SkipWithError("the battle scene did not load");
        return;
    }
    for (auto _ : state)
        measuredFrame(battle);
}
BENCHMARK(BM_BattleFrame)->Arg(10)->Arg(40)->Arg(160)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
