#include "RunGame.h"

#include <gtest/gtest.h>
#include <string>
#include <tuple>

using namespace gbtest;

TEST(CommandLine, FirstRunWritesExactlyTheProfileAndASecondRunChangesNothing) {
    TempDir dir;
    auto r = runGame("--headless --frames 5 --data-dir " + dir.str("data") + " --dump-prefs " +
                     dir.str("p1.json"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto prefs = readJson(dir.path / "p1.json");
    EXPECT_EQ(prefs.at("coin"), 500);
    EXPECT_EQ(prefs.at("levelhero1"), 1);
    EXPECT_EQ(prefs.at("char1unlockwp0"), 1);
    EXPECT_EQ(prefs.at("levelchar0skill1"), 1);
    EXPECT_EQ(prefs.at("str0"), 80);
    EXPECT_EQ(prefs.at("hp1"), 1300);
    EXPECT_EQ(prefs.at("sldiamond111"), 0);
    // Character select chooses hero 1 on its first frame; no level is chosen yet.
    EXPECT_EQ(prefs.at("selecthero"), 1);
    EXPECT_FALSE(prefs.contains("level"));
    // 41 fixed keys + 12 diamond kinds x 2 heroes + the hero.
    EXPECT_EQ(prefs.size(), 41u + 24u + 1u);

    r = runGame("--headless --frames 5 --data-dir " + dir.str("data") + " --pref coin=120 --dump-prefs " +
                dir.str("p2.json"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    auto second = readJson(dir.path / "p2.json");
    EXPECT_EQ(second.at("coin"), 120); // spent gold stays spent: the profile is not written again
    second["coin"] = 500;
    EXPECT_EQ(second, prefs);
}

TEST(CommandLine, APrefOnAFreshDataFolderLandsOnTopOfTheFirstRunProfile) {
    TempDir dir;
    const auto r = runGame("--headless --frames 5 --data-dir " + dir.str("data") +
                           " --pref coin=9999 --pref selecthero=1 --dump-prefs " + dir.str("p.json"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto prefs = readJson(dir.path / "p.json");
    EXPECT_EQ(prefs.at("coin"), 9999);
    EXPECT_EQ(prefs.at("selecthero"), 1);
    EXPECT_EQ(prefs.at("levelhero0"), 1) << "the rest of the profile is there";
    EXPECT_EQ(prefs.size(), 41u + 24u + 1u);
    // The dump follows the key table: shared keys first, then each per-hero key for both heroes.
    const std::string text = readText(dir.path / "p.json");
    EXPECT_LT(text.find("\"selecthero\""), text.find("\"coin\""));
    EXPECT_LT(text.find("\"coin\""), text.find("\"levelhero0\""));
    EXPECT_LT(text.find("\"levelhero1\""), text.find("\"str0\""));
}

TEST(CommandLine, SameSeedGivesByteIdenticalSceneDumps) {
    // A quiet start, a fight of the built-in player with hits, numbers from their pool, deaths
    // and effects, and a longer one through later waves with monsters, loot and gold texts taken
    // again from their pools.
    for (auto [args, frames, shows] : {std::tuple{"", 120, ""},
                                       {"--autoplay --no-ads ", 900, "FxHpMain"},
                                       {"--autoplay --no-ads ", 2400, "\"ItemDrop\""}}) {
        TempDir dir;
        // Each run on a fresh profile: a fight saves what it earns.
        for (const char* name : {"a", "b"}) {
            auto r =
                runGame("--headless --seed 7 " + std::string(args) + "--frames " + std::to_string(frames) +
                        " --scene 2 --data-dir " + dir.str(std::string("data-") + name) + " --dump-scene " +
                        dir.str(std::string(name) + ".json"));
            ASSERT_EQ(r.exitCode, 0) << r.output;
        }
        const std::string a = readText(dir.path / "a.json");
        EXPECT_FALSE(a.empty());
        EXPECT_EQ(a, readText(dir.path / "b.json")) << args;
        EXPECT_NE(a.find(shows), std::string::npos) << shows;
        const auto scene = nlohmann::json::parse(a);
        EXPECT_EQ(scene.at("scene"), 2);
        EXPECT_EQ(scene.at("frame"), frames);
    }
}

TEST(CommandLine, BadArgumentsPrintUsageAndExitTwo) {
    for (const char* args : {"--frames", "--frames -3", "--scene 7", "--lang fr", "--pref novalue", "--bogus",
                             "--bench-monsters 0", "--bench-monsters many"}) {
        auto r = runGame(args, false);
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_NE(r.output.find("usage: gatebreak"), std::string::npos) << args;
    }
}

TEST(CommandLine, AnUnusableDataFolderIsOneClearLineAndExitOne) {
    TempDir dir;
    std::ofstream(dir.path / "file") << "x";
    auto r = runGame("--headless --frames 1 --data-dir " + dir.str("file"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("gatebreak: "), std::string::npos) << r.output;
}

TEST(CommandLine, CharacterSelectsPlayButtonGoesHome) {
    TempDir dir;
    std::ofstream(dir.path / "s.txt")
        << "at 0.5 click btnPlay\nat 2 dump-scene " << dir.str("scene.json") << "\nat 2.1 quit\n";
    auto r = runGame("--headless --no-ads --data-dir " + dir.str("data") + " --script " + dir.str("s.txt"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(readJson(dir.path / "scene.json").at("scene"), 1);
}
