#include "app/StressBattle.h"

#include <algorithm>
#include <cstdio>

namespace gb {

const std::vector<StressPlan>& stressPlans() {
    static const std::vector<StressPlan> plans = {
        {"40 walkers", {"EnemyWalk1", "EnemyWalk2"}, "", 40},
        {"mixed battle",
         {"EnemyWalk1", "EnemyMutan1", "EnemyBowArcher", "EnemyFlySummon", "EnemyWalk2", "EnemyMutan2",
          "EnemyBowGunner", "EnemyFlyDive", "EnemyBowTwoGun", "EnemyFlyBuff", "EnemyBowFire",
          "EnemyFlySummon2"},
         "BossBlazingAbyss",
         40},
    };
    return plans;
}

namespace {

template <class F>
double percentile(const std::vector<StressFrame>& frames, F value, double q, bool quietOnly) {
    std::vector<double> v;
    v.reserve(frames.size());
    for (const StressFrame& f : frames)
        if (!quietOnly || f.spawnedNothing) v.push_back(value(f));
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
}

} // namespace

void printStressFigures(const StressPlan& plan, const std::vector<StressFrame>& frames, std::size_t alive,
                        int spawned, const std::string& driver) {
    const char* n = plan.name.c_str();
    auto sim = [](const StressFrame& f) { return f.simulationMs; };
    auto draw = [](const StressFrame& f) { return f.drawingMs; };
    auto allocs = [](const StressFrame& f) { return static_cast<double>(f.allocations); };
    auto shots = [](const StressFrame& f) { return static_cast<double>(f.shotsInFlight); };
    const auto quiet =
        std::count_if(frames.begin(), frames.end(), [](const StressFrame& f) { return f.spawnedNothing; });
    std::printf("bench: %s: %zu frames measured, %zu monsters alive at the end, %d spawned in all\n", n,
                frames.size(), alive, spawned);
    std::printf("bench: %s: simulation  median %.3f ms  p99 %.3f ms\n", n,
                percentile(frames, sim, 0.5, false), percentile(frames, sim, 0.99, false));
    std::printf("bench: %s: drawing     median %.3f ms  p99 %.3f ms  (%s, 1280x720)\n", n,
                percentile(frames, draw, 0.5, false), percentile(frames, draw, 0.99, false), driver.c_str());
    std::printf("bench: %s: heap allocations per frame  median %.0f  p99 %.0f  max %.0f\n", n,
                percentile(frames, allocs, 0.5, false), percentile(frames, allocs, 0.99, false),
                percentile(frames, allocs, 1, false));
    std::printf(
        "bench: %s: in the %zu frames that build no new object (pooled shots and effects are reused): "
        "median %.0f  p99 %.0f  max %.0f\n",
        n, static_cast<std::size_t>(quiet), percentile(frames, allocs, 0.5, true),
        percentile(frames, allocs, 0.99, true), percentile(frames, allocs, 1, true));
    std::printf("bench: %s: shots in flight  median %.0f  max %.0f\n", n,
                percentile(frames, shots, 0.5, false), percentile(frames, shots, 1, false));
}

} // namespace gb
