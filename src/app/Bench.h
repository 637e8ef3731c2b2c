#pragma once
// The stress battle (--bench): a crowd of walkers kept alive around the hero while the built-in
// player fights. It prints, in one run: the simulation's median and 99th percentile over all
// frames, frames with a hit and quiet frames; the physics step against the solver alone; drawing
// against a bare SDL loop filling the same area in this process; peak memory against a bare SDL
// GL process; and heap allocations a frame, C and C++, logic and drawing.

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
    int monsters = 40;
    std::optional<long long> frames; // --frames: warm-up and measured frames together
    std::optional<long> barePeakKb;  // measured before this process started SDL
};

// The seed of a bench run that names none, so that two runs play the same battle.
inline constexpr unsigned long long kBenchSeed = 1;

// Runs the stress battle on a loaded battle scene and prints its figures; returns the exit code.
int runStressBench(BenchHost& host);

} // namespace gb
