#pragma once
// The stress battle (--bench): a crowd of walkers kept alive around the hero while the built-in
// player fights, with per-frame figures for the simulation, drawing and heap allocations.

#include <functional>
#include <string>

namespace gb {

class World;
class Renderer;

struct BenchHost {
    World& world;
    Renderer& renderer;
    std::function<void(const std::string& key, bool down)> key; // the input path the player uses
    std::function<bool()> pumpInput;                            // false when the run is to end
};

// Runs the stress battle on a loaded battle scene and prints its figures; returns the exit code.
int runStressBench(BenchHost& host);

} // namespace gb
