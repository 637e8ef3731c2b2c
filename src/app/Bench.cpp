/*
 * Plays a battle in the host's world frame by frame, times the logic and the drawing separately,
 * and prints medians and 99th percentiles to standard output. A frame runs in a fixed order: crowd
 * refill, autoplay, input, world tick, drawing, present. The clock and counter readings between
 * those steps decide what each figure covers. Samples from the warm-up are dropped, and a run
 * ended early by the input pump is summed up from the frames it got through.
 */
#include "app/Bench.h"

#include "app/AllocationCounter.h"
#include "app/Autoplay.h"
#include "app/Presentation.h"
#include "battle/DamageContracts.h"
#include "battle/GameManager.h"
#include "heroes/HeroStats.h"
#include "platform/core/AssetRefs.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace gb {
namespace {

using Clock = std::chrono::steady_clock;

std::size_t countEnemies(World& world) {
    std::vector<IHealthEnemy*> enemies;
    world.findObjectsOfType<IHealthEnemy>(enemies);
    return enemies.size();
}

} // namespace

// 40 walkers alive at once around the hero, the built-in player fighting; per-frame cost of the
// simulation and of drawing.
int runStressBench(BenchHost& host) {
    World& world = host.world;
    Renderer* r = &host.renderer;
    // A hero who outlasts the crowd, so the fight goes on for the whole run.
    if (GameManager* gm = GameManager::instance)
        if (GameObject* hero = gm->Player.get())
            if (auto* stats = hero->getComponent<HeroStats>()) stats->heroHp() = 1000000000;
    Autoplay autoplay(host.key);
    int spawned = 0;
    auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    std::vector<double> sim, draw;
    std::vector<std::uint64_t> allocs, quietAllocs;
    // 1140 frames in all: the crowd comes in at frame 60, so it fights for 180 frames before frame
    // 240 gives the first sample.
    constexpr int kWarmup = 240, kMeasured = 900, kMonsters = 40;
    for (int f = 0; f < kWarmup + kMeasured; ++f) {
        if (f >= 60) {
            // The crowd arrives once the battle has started and is kept at
            // full strength: a fallen walker is replaced at once.
            GameObject* hero = world.findWithTag("Player");
            const float x0 = hero ? hero->position().x : 0;
            // Enemies are counted once a frame and n then rises with each call, whatever
            // instantiate does, so the loop ends after at most 40 spawns.
            for (std::size_t n = countEnemies(world); n < kMonsters; ++n) {
                // Places repeat after 20 spawns: the first is at x0 + 2.5, the twentieth at x0 +
                // 2.5 + 19 * 0.8 = x0 + 17.7, the next at x0 + 2.5 again.
                const float x = x0 + 2.5f + static_cast<float>(spawned % 20) * 0.8f;
                instantiate(TemplateRef{spawned % 2 ? "EnemyWalk2" : "EnemyWalk1"}, {x, 1.5f, 0}, nullptr);
                ++spawned;
            }
        }
        autoplay.step(world);
        if (!host.pumpInput()) break;
        // Read after the refill, autoplay and input, which keeps their time and allocations out of
        // the figures; an object counts against spawnedNothing only if the tick built it.
        const std::uint64_t a0 = heapAllocations();
        const std::uint64_t o0 = world.objectsCreated();
        const auto t0 = Clock::now();
        world.tick();
        const auto t1 = Clock::now();
        const std::uint64_t a1 = heapAllocations();
        const bool spawnedNothing = world.objectsCreated() == o0;
        drawFrame(world, *r);
        // Drawing time takes in finish, which comes before t2, and leaves out present, which comes
        // after it.
        r->finish();
        const auto t2 = Clock::now();
        r->present();
        if (f >= kWarmup) {
            sim.push_back(ms(t1 - t0));
            draw.push_back(ms(t2 - t1));
            allocs.push_back(a1 - a0);
            if (spawnedNothing) quietAllocs.push_back(a1 - a0);
        }
    }
    // Sorts its own copy, so the samples keep their frame order. The index is cut down, not
    // rounded: with 900 samples the median is index 449 (from 449.5) and p99 index 890 (from
    // 890.01); a q of 1 gives the largest.
    auto pct = [](std::vector<double> v, double q) {
        if (v.empty()) return 0.0;
        std::sort(v.begin(), v.end());
        return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
    };
    std::vector<double> allocD(allocs.begin(), allocs.end());
    std::size_t alive = 0;
    alive = countEnemies(world);
    std::printf("bench: %zu frames measured, %zu monsters alive at the end, %d spawned in all\n", sim.size(),
                alive, spawned);
    std::printf("bench: simulation  median %.3f ms  p99 %.3f ms\n", pct(sim, 0.5), pct(sim, 0.99));
    std::printf("bench: drawing     median %.3f ms  p99 %.3f ms  (%s, 1280x720)\n", pct(draw, 0.5),
                pct(draw, 0.99), std::string(r->driverName()).c_str());
    std::vector<double> quietD(quietAllocs.begin(), quietAllocs.end());
    std::printf("bench: heap allocations per frame  median %.0f  p99 %.0f  max %.0f\n", pct(allocD, 0.5),
                pct(allocD, 0.99), pct(allocD, 1.0));
    std::printf("bench: in the %zu frames that spawn nothing (no hit numbers, effects, loot or monsters): "
                "median %.0f  p99 %.0f  max %.0f\n",
                quietD.size(), pct(quietD, 0.5), pct(quietD, 0.99), pct(quietD, 1.0));
    return 0;
}

} // namespace gb
