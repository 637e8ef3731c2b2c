#pragma once
// The figures of the stress battle: per-frame samples and how they are summed up and printed.

#include "platform/render/RenderTypes.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace gb {

struct FrameSample {
    double simulationMs = 0; // spawning the crowd back to strength, then the logic frame
    double drawingMs = 0;    // drawing the frame and waiting until it is on the picture
    double physicsMs = 0;    // the physics steps of the frame
    double solverMs = 0;     // the solver's part of them
    double pixels = 0;       // output pixels the frame's triangles cover
    std::uint64_t logicAllocations = 0;
    std::uint64_t drawingAllocations = 0; // the game's drawing code, queueing for SDL
    std::uint64_t flushAllocations = 0;   // SDL and the GL driver carrying the frame out
    int quads = 0;                        // triangles drawn, in pairs
    int textureChanges = 0;               // geometry calls: each draws from another texture
    int shotsInFlight = 0;
    bool hit = false;   // a hit landed (a damage number was shown)
    bool quiet = false; // no hit, and no object built (shots and effects from pools are reused)
};

// The value below which a share q (0..1) of the values lie (nearest rank); 0 for none.
double percentile(std::vector<double> values, double q);

struct BenchReport {
    std::string name; // printed before each of its figures
    int monsters = 0;
    std::size_t aliveAtEnd = 0;
    int spawned = 0;
    std::string driver;
    std::vector<FrameSample> frames;
    std::vector<double> bareDrawingMs; // the bare loop's frames, filling the battle's median area
    double barePixels = 0;             // what the bare loop's squares cover
    int bareQuads = 0;
    // Pixels filled a frame on average by each part of the frame (a sorting layer and kind of
    // drawable, the interface), largest first.
    std::vector<std::pair<std::string, double>> fillByPart;
    std::vector<double> fillAccountingMs; // counting the pixels, a frame: left out of drawingMs
    double screenPixels = 0;
    TextureMemory textures;                    // at the end of the battle, with the most held in the run
    std::uint64_t imagesReadMeasured = 0;      // sprites read from disk in the measured frames
    std::size_t templatesCompiledMeasured = 0; // templates compiled in the measured frames
    long peakKb = -1;                          // this process
    long barePeakKb = -1;                      // a bare SDL GL process
    bool allocationsCounted = true;
};

void printBenchReport(const BenchReport& r);

} // namespace gb
