#include "RunGame.h"

#include <gtest/gtest.h>

using namespace gbtest;

// The built-in player presses the same keys a player would and wins level 0
// of a fresh profile: the wave flow runs through, and the next level opens
// (it may go on to that level with the win dialog's Next and win it too).
TEST(Autoplay, WinsLevelZeroOnAFreshProfile) {
    for (int seed : {1, 2, 3}) {
        TempDir dir;
        auto r =
            runGame("--headless --scene 2 --autoplay --seed " + std::to_string(seed) +
                    " --frames 7200 --data-dir " + dir.str("data") + " --dump-prefs " + dir.str("p.json"));
        ASSERT_EQ(r.exitCode, 0) << r.output;
        EXPECT_GE(readJson(dir.path / "p.json").at("levelopen0"), 1) << "seed " << seed << "\n" << r.output;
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

// From the first screen on a fresh profile: it closes the start-up advert,
// picks a hero, spends its gold on what it can afford (only skill levels at
// hero level 1) and starts the highest open level.
TEST(Autoplay, PlaysFromCharacterSelectThroughHomeIntoTheHighestOpenLevel) {
    for (int seed : {4, 5}) {
        SCOPED_TRACE(seed);
        TempDir dir;
        auto r = runGame("--headless --scene 0 --autoplay --seed " + std::to_string(seed) +
                         " --frames 1500 --data-dir " + dir.str("data") + " --dump-prefs " +
                         dir.str("p.json") + " --dump-scene " + dir.str("s.json"));
        ASSERT_EQ(r.exitCode, 0) << r.output;
        const auto prefs = readJson(dir.path / "p.json");
        const std::string h = std::to_string(prefs.at("selecthero").get<int>());
        EXPECT_EQ(prefs.at("level"), 0);
        EXPECT_GT(prefs.at("levelchar" + h + "skill1"), 1); // skill button 1 raised with the first gold
        EXPECT_LT(prefs.at("coin"), 500);
        EXPECT_EQ(readJson(dir.path / "s.json").at("scene"), 2);
        EXPECT_NE(r.output.find("Bat dau wave 0"), std::string::npos) << r.output;
    }
}

// Ten minutes of play from the first screen on a fresh profile: the built-in
// player wins its way past level 2 and spends the gold of its wins on the
// stat upgrades, for either hero.
TEST(Autoplay, TenMinutesFromCharacterSelectOpenLevelThreeAndBuyUpgrades) {
    for (int seed : {3, 4}) { // seed 3 picks the Spartan, seed 4 the Warrior
        SCOPED_TRACE(seed);
        TempDir dir;
        auto r =
            runGame("--headless --scene 0 --autoplay --seed " + std::to_string(seed) +
                    " --frames 36000 --data-dir " + dir.str("data") + " --dump-prefs " + dir.str("p.json"));
        ASSERT_EQ(r.exitCode, 0) << r.output;
        const auto prefs = readJson(dir.path / "p.json");
        const std::string h = std::to_string(prefs.at("selecthero").get<int>());
        EXPECT_EQ(h, seed == 3 ? "0" : "1");
        EXPECT_GE(prefs.at("levelopen" + h).get<int>(), 3) << r.output;
        for (const char* stat : {"lvstr", "lvdef", "lvhp", "lvmp"})
            EXPECT_GT(prefs.at(stat + h).get<int>(), 1) << stat << ": no upgrade bought";
    }
}

// The last level, from a profile whose Warrior has won all the others: the
// built-in player beats the hell vanguard (it used to end up standing in the
// boss's middle, turning to it and past it every frame without a swing).
TEST(Autoplay, BeatsTheLastBossFromAProfileThatHasWonTheRest) {
    std::string profile;
    for (const char* pref : {"selecthero=1",
                             "level=34",
                             "levelopen1=34",
                             "levelhero1=26",
                             "str1=415",
                             "def1=123",
                             "hp1=4750",
                             "mp1=1495",
                             "lvstr1=20",
                             "lvdef1=20",
                             "lvhp1=20",
                             "lvmp1=20",
                             "exp1=20432",
                             "expmax1=26414",
                             "equipwphero1=0",
                             "char1unlockwp0=1",
                             "char1skill0=0",
                             "char1skill1=1",
                             "char1skill2=2",
                             "char1skill3=4",
                             "char1skill5=8",
                             "levelchar1skill0=10",
                             "levelchar1skill1=10",
                             "levelchar1skill2=10",
                             "levelchar1skill3=6",
                             "levelchar1skill5=10",
                             "inventory1=16",
                             "currentinventory1=1"})
        profile += std::string(" --pref ") + pref;
    for (int seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        TempDir dir;
        auto r = runGame("--headless --scene 2 --autoplay --seed " + std::to_string(seed) +
                         " --frames 9000 --data-dir " + dir.str("data") + profile + " --dump-prefs " +
                         dir.str("p.json"));
        ASSERT_EQ(r.exitCode, 0) << r.output;
        EXPECT_EQ(readJson(dir.path / "p.json").at("levelopen1"), 35) << r.output;
    }
}
