/*
 * Plays the stress battle once for each plan and prints a report after each. A plan runs the
 * loaded battle under automatic input with a crowd added, and after a warm-up samples every
 * frame's times, heap allocations and filled pixels. It then times bare frames with the battle's
 * median fill, which gives the drawing times a floor to be compared with. The host lends the
 * world, loader, renderer and input, and the battle scene must already be loaded when the first
 * plan starts.
 */
#include "app/StressBattle.h"

#include "app/AllocationCounter.h"
#include "app/Autoplay.h"
#include "app/BenchFigures.h"
#include "app/Presentation.h"
#include "app/StressCrowd.h"
#include "battle/GameManager.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "platform/host/ProcessMemory.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

namespace gb {

namespace {

using Clock = std::chrono::steady_clock;

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

constexpr int kWarmup = 240;
constexpr int kMeasured = 900;
constexpr int kBareFrames = 300;
constexpr int kCrowdArrives = 60; // frames into the battle

void stressBattle(BenchHost& host, const StressPlan& plan) {
    World& world = host.world;
    Renderer& r = host.renderer;
    GameManager* gm = GameManager::instance;

    // A frame shows a hit when it shows a damage number; a quiet frame builds no object at all.
    int spawnsThisFrame = 0;
    // The lambda holds a reference to a local, so the observer has to be cleared before this
    // function returns.
    host.loader.setSpawnObserver([&](std::string_view) { ++spawnsThisFrame; });

    PhysicsSystem* physics = PhysicsSystem::of(world);
    Autoplay autoplay(host.key);
    StressCrowd crowd(world, plan);
    r.setFillAccounting(true);
    // host.frames can shorten the run but not lengthen it. With 400 frames the warm-up is min(240,
    // 100) = 100 and 300 are measured; unset, it is 240 and 900.
    const long long total =
        host.frames ? std::min<long long>(*host.frames, kWarmup + kMeasured) : kWarmup + kMeasured;
    const long long warmup = std::min<long long>(kWarmup, total / 4);

    BenchReport report;
    report.name = plan.name;
    report.monsters = plan.monsters;
    report.frames.reserve(static_cast<std::size_t>(total));
    report.fillAccountingMs.reserve(static_cast<std::size_t>(total));
    std::array<double, kFillTags> filledByTag{};
    std::uint64_t imagesRead0 = 0;
    std::size_t compiled0 = 0;
    for (long long frame = 0; frame < total; ++frame) {
        // Baselines taken as measuring starts, so that images and templates loaded during the
        // warm-up are left out of the measured counts.
        if (frame == warmup) {
            imagesRead0 = r.textureMemory().imagesRead;
            compiled0 = host.loader.compiledTemplates();
        }
        FrameSample s;
        spawnsThisFrame = 0;
        const std::uint64_t numbers0 = gm ? gm->numbersShown() : 0;
        if (physics) physics->resetTiming();
        const std::uint64_t a0 = heapAllocations();
        autoplay.step(world);
        // A quit drops the frame before it is sampled; the report is still made from the frames
        // gathered so far.
        if (!host.pumpInput()) break;
        const auto t0 = Clock::now();
        // In a full run the crowd arrives well inside the warm-up. A run of 200 frames warms up
        // for only 50, so there it arrives during the measured part.
        if (frame >= kCrowdArrives) crowd.topUp();
        world.tick();
        const auto t1 = Clock::now();
        const std::uint64_t a1 = heapAllocations();
        drawFrame(world, r);
        const std::uint64_t a2 = heapAllocations();
        // Finished before t2 is read, so the drawing time includes the work finish() waits for;
        // present() stays outside it.
        r.finish();
        const auto t2 = Clock::now();
        const RenderStats& drawn = r.stats();
        s.pixels = drawn.pixelsFilled;
        s.textureChanges = drawn.geometryCalls;
        s.quads = drawn.triangles / 2;
        const double countingMs = drawn.fillAccountingMs;
        // Same condition as for the samples below, so these sums cover exactly the frames in
        // report.frames and can be divided by their count.
        if (frame >= warmup) {
            for (std::size_t t = 0; t < filledByTag.size(); ++t)
                filledByTag[t] += drawn.pixelsByTag[t];
        }
        r.present();
        const std::uint64_t a3 = heapAllocations();
        if (frame < warmup) continue;
        s.simulationMs = ms(t1 - t0);
        // Counting the fill happens within this span but is the benchmark's own cost, so it is
        // taken out and reported apart.
        s.drawingMs = ms(t2 - t1) - countingMs;
        report.fillAccountingMs.push_back(countingMs);
        if (physics) {
            s.physicsMs = physics->timing().stepSeconds * 1000;
            s.solverMs = physics->timing().solverSeconds * 1000;
        }
        // Counted from a0, so this includes autoplay and input, which simulationMs does not.
        s.logicAllocations = a1 - a0;
        s.drawingAllocations = a2 - a1;
        s.flushAllocations = a3 - a2;
        s.hit = gm && gm->numbersShown() > numbers0;
        // A frame that spawns something without showing a number is neither a hit nor quiet.
        s.quiet = spawnsThisFrame == 0 && !s.hit;
        s.shotsInFlight = crowd.shotsInFlight();
        report.frames.push_back(s);
    }
    host.loader.setSpawnObserver(nullptr);
    r.setFillAccounting(false);
    for (int t = 0; t < r.fillTagCount(); ++t) {
        // 1,800,000 pixels over 900 frames give 2,000 per frame; tags that filled nothing are left
        // out.
        const double perFrame = report.frames.empty() ? 0
                                                      : filledByTag[static_cast<std::size_t>(t)] /
                                                            static_cast<double>(report.frames.size());
        if (perFrame > 0) report.fillByPart.emplace_back(std::string(r.fillTagName(t)), perFrame);
    }
    std::sort(report.fillByPart.begin(), report.fillByPart.end(),
              [](const auto& a, const auto& b) { return a.second > b.second; });

    // The bare loop: the battle's median fill in its median number of quads, of one texture.
    std::vector<double> pixels, quads;
    for (const FrameSample& s : report.frames) {
        pixels.push_back(s.pixels);
        quads.push_back(s.quads);
    }
    const double barePixels = percentile(pixels, 0.5);
    report.bareQuads = static_cast<int>(percentile(quads, 0.5));
    const Size out = r.outputSize();
    report.screenPixels = static_cast<double>(out.w) * out.h;
    for (int i = 0; i < kBareFrames; ++i) {
        const auto t0 = Clock::now();
        r.beginFrame(Color{0, 0, 0, 1});
        report.barePixels = r.fillBare(barePixels, report.bareQuads);
        r.finish();
        report.bareDrawingMs.push_back(ms(Clock::now() - t0));
        r.present();
    }

    report.textures = r.textureMemory();
    report.imagesReadMeasured = report.textures.imagesRead - imagesRead0;
    report.templatesCompiledMeasured = host.loader.compiledTemplates() - compiled0;
    report.aliveAtEnd = crowd.alive();
    report.spawned = crowd.spawned();
    report.driver = std::string(r.driverName());
    // -1 stands for a figure that could not be had.
    report.peakKb = peakResidentKb().value_or(-1);
    report.barePeakKb = host.barePeakKb.value_or(-1);
    report.allocationsCounted = heapAllocationsCounted();
    printBenchReport(report);
}

} // namespace

int runStressBench(BenchHost& host) {
    const auto plans = stressPlans(host.monsters);
    for (std::size_t i = 0; i < plans.size(); ++i) {
        // The first plan uses the battle the caller loaded; later ones reload it, so no plan
        // inherits the crowd of the one before.
        if (i > 0 && !host.reloadBattle()) return 1;
        stressBattle(host, plans[i]);
    }
    return 0;
}

} // namespace gb
