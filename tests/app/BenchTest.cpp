#include "RunGame.h"

#include <gtest/gtest.h>

using namespace gbtest;

namespace {

// The first line of the figures: how many were kept alive, spawned and measured.
std::string crowdLine(const std::string& output) {
    const auto at = output.find("bench: ");
    return at == std::string::npos ? "" : output.substr(at, output.find('\n', at) - at);
}

} // namespace

// Short stress battles (the walkers, then the mixed battle) print every figure, and with no seed given it
// fights the same battle every time. (Its times are figures to read, never checked here.)
TEST(Bench, AShortRunPrintsEveryFigureAndRepeatsItsBattle) {
    std::string first;
    for (int run = 0; run < 2; ++run) {
        // The bench draws through the GL driver, whose own allocations outlive SDL_Quit (the
        // drawing tests run without leak reports for the same reason).
        const auto r = runGame("--bench --frames 200 --bench-monsters 6", true, kDrawsPictures);
        ASSERT_EQ(r.exitCode, 0) << r.output;
        for (const char* figure :
             {"6 monsters kept alive", "simulation, all frames", "simulation, frames with a hit",
              "simulation, quiet frames", "physics step / b2World::Step", "drawing / bare SDL loop",
              "pixels filled a frame", "Background SpriteRenderer", "counting the fill", "peak memory",
              "textures", "read in the measured frames", "shots in flight", "6 walkers: ", "mixed battle: "})
            EXPECT_NE(r.output.find(figure), std::string::npos) << figure << "\n" << r.output;
        // A build with a sanitizer's allocator in the way says it counts none.
        if (r.output.find("heap allocations                   not counted in this build") ==
            std::string::npos) {
            for (const char* figure : {"heap allocations a frame, logic", "heap allocations a frame, drawing",
                                       "in SDL and the GL driver"})
                EXPECT_NE(r.output.find(figure), std::string::npos) << figure << "\n" << r.output;
        }
        if (run == 0)
            first = crowdLine(r.output);
        else
            EXPECT_EQ(crowdLine(r.output), first);
    }
}
