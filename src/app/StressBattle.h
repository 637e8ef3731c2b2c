#pragma once
// The battles of --bench: what each keeps alive around the hero, and the
// figures measured over its frames.

#include <cstdint>
#include <string>
#include <vector>

namespace gb {

struct StressPlan {
    std::string name;               // printed before each of its figures
    std::vector<std::string> kinds; // monster templates spawned in turn
    std::string boss;               // a boss kept in the fight too, when set
    int monsters = 40;              // alive at once
};

// The crowd of walkers, and a battle of every kind with a boss and the shots
// they all fire.
const std::vector<StressPlan>& stressPlans();

// What one frame of a stress battle cost.
struct StressFrame {
    double simulationMs = 0, drawingMs = 0;
    std::uint64_t allocations = 0;
    bool spawnedNothing = false; // no new object was built (shots and effects from pools are reused)
    int shotsInFlight = 0;
};

// Prints a battle's figures: medians and 99th percentiles of the simulation
// and of drawing, heap allocations per frame (all frames, and the frames that
// built no new object), and the shots in flight.
void printStressFigures(const StressPlan& plan, const std::vector<StressFrame>& frames, std::size_t alive,
                        int spawned, const std::string& driver);

} // namespace gb
