#pragma once
// What the fuzz targets share: the built asset tree, and a game world set up
// as the game sets one up (every component, physics, tweens, the drawing and
// interface systems, the content tables, a store in memory).

#include "app/GameSetup.h"
#include "app/Presentation.h"
#include "platform/core/Assets.h"
#include "platform/core/Random.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

// The entry point libFuzzer calls, and the replay driver of the normal suite.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace gb::fuzz {

// $GB_ASSETS, else the build's own assets.
std::filesystem::path assetsRoot();

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Made once per process: registered components, the content tables, a
// silent audio device, a store in memory and the catalog of the real assets.
AssetCatalog& gameEnvironment();

// Builds what `place(loader, problems)` puts into a fresh world, then runs
// five frames of it. The catalog stays; the world goes.
template <class Place> void runFiveFrames(Place&& place) {
    AssetCatalog& catalog = gameEnvironment();
    random::seed(1);
    World world;
    std::vector<LoadProblem> problems;
    GameSetup setup(world, catalog);
    setup.configureWorld(problems);
    addPresentationSystems(world);
    SceneLoader loader(world, catalog);
    setCurrentSceneLoader(&loader);
    place(loader, problems);
    for (int i = 0; i < 5; ++i)
        world.tick();
    setCurrentSceneLoader(nullptr);
}

} // namespace gb::fuzz
