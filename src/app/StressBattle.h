#pragma once
// The stress battles of --bench, one after the other on a fresh battle scene: a crowd kept at full
// strength around the hero while the built-in player fights. Each prints, in one run: the
// simulation's median and 99th percentile over all frames, frames with a hit and quiet frames; the
// physics step against the solver alone; drawing against a bare SDL loop filling the same area in
// this process; peak memory against a bare SDL GL process; heap allocations a frame, C and C++,
// logic and drawing; and the shots in flight.

#include "app/StressCrowd.h"

#include <functional>
#include <optional>
#include <string>

namespace gb {

class World;
class Renderer;
class SceneLoader;

struct BenchHost {
    World& world;
    SceneLoader& loader;
    Renderer& renderer;
    std::function<void(const std::string& key, bool down)> key; // the input path the player uses
    std::function<bool()> pumpInput;                            // false when the run is to end
    std::function<bool()> reloadBattle;                         // a fresh battle scene
    int monsters = 40;                                          // --bench-monsters
    std::optional<long long> frames; // --frames: warm-up and measured frames together, per battle
    std::optional<long> barePeakKb;  // measured before this process started SDL
};

// The seed of a bench run that names none, so that two runs play the same battle.
inline constexpr unsigned long long kBenchSeed = 1;

// Runs the stress battles, the first on the loaded battle scene, and prints their figures; returns
// the exit code.
int runStressBench(BenchHost& host);

} // namespace gb
