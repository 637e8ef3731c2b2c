#include "RunGame.h"

#include <gtest/gtest.h>

using namespace gbtest;

// The built-in player presses the same keys a player would and wins level 0
// of a fresh profile: the wave flow runs through, and the next level opens.
TEST(Autoplay, WinsLevelZeroOnAFreshProfile) {
    for (int seed : {1, 2, 3}) {
        TempDir dir;
        auto r =
            runGame("--headless --scene 2 --autoplay --seed " + std::to_string(seed) +
                    " --frames 7200 --data-dir " + dir.str("data") + " --dump-prefs " + dir.str("p.json"));
        ASSERT_EQ(r.exitCode, 0) << r.output;
        EXPECT_EQ(readJson(dir.path / "p.json").at("levelopen0"), 1) << "seed " << seed << "\n" << r.output;
        std::size_t at = 0;
        for (const char* line : {"Bat dau wave 0", "hoan thanh wave 0", "Bat dau wave 1", "hoan thanh wave 1",
                                 "Bat dau wave 2", "hoan thanh wave 2", "hien dialog win"}) {
            at = r.output.find(line, at);
            EXPECT_NE(at, std::string::npos) << "seed " << seed << ": missing \"" << line << "\"\n"
                                             << r.output;
            if (at == std::string::npos) break;
        }
    }
}
