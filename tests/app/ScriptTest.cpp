// Input scripts end to end: the gamepad verb, and what a bad script gets.

#include "RunGame.h"
#include "app/ScriptPlayer.h"
#include "platform/input/VirtualPad.h"

#include <gtest/gtest.h>
#include <sstream>

using namespace gbtest;

namespace {

std::filesystem::path scriptFile(const char* name) {
    return std::filesystem::path(env("GB_SOURCE_ASSETS")).parent_path() / "tests" / "app" / "scripts" / name;
}

int countLines(const std::string& s) {
    std::istringstream in(s);
    int n = 0;
    for (std::string line; std::getline(in, line);)
        n += line.empty() ? 0 : 1;
    return n;
}

// The battle controller's fields in a scene dump.
nlohmann::json battleFields(const std::filesystem::path& dump) {
    const nlohmann::json scene = readJson(dump);
    for (const auto& o : scene.at("objects"))
        if (o.at("name") == "GameManager") return o.at("fields");
    return {};
}

} // namespace

// The first wave of level 0 played with a gamepad only.
TEST(Script, APadOnlyScriptClearsTheFirstWave) {
    const std::filesystem::path script = scriptFile("pad_wave0.txt");
    std::istringstream lines(readText(script));
    int padLines = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string at, time, verb;
        words >> at >> time >> verb;
        EXPECT_EQ(verb, "pad") << line;
        ++padLines;
    }
    ASSERT_GT(padLines, 10);
    for (int seed : {1, 2}) {
        TempDir dir;
        auto r =
            runGame("--headless --scene 2 --seed " + std::to_string(seed) + " --frames 1500 --data-dir " +
                    dir.str("data") + " --script '" + script.string() + "'");
        ASSERT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find("hoan thanh wave 0"), std::string::npos) << "seed " << seed << "\n"
                                                                         << r.output;
    }
}

// A line the player cannot carry out stops the run at once with exit code 3
// and names the line; a run that went on would quit with 0 at frame 600.
TEST(Script, BadLinesStopTheRunAndNameTheLine) {
    const struct {
        const char* script;
        int line;
        const char* says;
    } cases[] = {
        {"at nan tap 1 1\nat 0.2 quit\n", 1, "\"nan\" is not a number of seconds"},
        {"at 0.1 tap 5 5\nat inf quit\n", 2, "\"inf\""},
        {"at -0.5 quit\n", 1, "0 or more"},
        {"at 0.1 tap nan 40\n", 1, "tap takes X Y"},
        {"# a comment\nat 0.1 pad leftx 2\n", 2, "from -1 to 1"},
        {"at 0.1 pad triggerright -0.5\n", 1, "from 0 to 1"},
        {"at 0.1 pad turbo down\n", 1, "no gamepad button \"turbo\""},
        {"at 0.1 pad a 0.5\n", 1, "pad a takes down or up"},
        {"at 0.1 pad leftx\n", 1, "unknown command or wrong arguments"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        std::ofstream(dir.path / "s.txt") << c.script;
        auto r = runGame("--headless --frames 600 --data-dir " + dir.str("data") + " --script " +
                         dir.str("s.txt"));
        EXPECT_EQ(r.exitCode, 3) << c.script << r.output;
        EXPECT_NE(r.output.find("s.txt: line " + std::to_string(c.line) + ": "), std::string::npos)
            << c.script << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.script << r.output;
    }
}

// A script that cannot be read is a fatal error: one line, exit 1, and no
// run without the script.
TEST(Script, AScriptThatCannotBeReadIsOneLineAndExitOne) {
    TempDir dir;
    std::filesystem::create_directories(dir.path / "folder");
    for (const char* name : {"folder", "missing.txt"}) {
        auto r =
            runGame("--headless --frames 5 --data-dir " + dir.str("data") + " --script " + dir.str(name));
        EXPECT_EQ(r.exitCode, 1) << name << "\n" << r.output;
        EXPECT_EQ(r.output.rfind("gatebreak: cannot read script ", 0), 0u) << r.output;
        EXPECT_EQ(countLines(r.output), 1) << r.output;
    }
}

// Triggers and every stick are pad lines too, and a run that uses them goes on.
TEST(Script, EveryPadControlIsAccepted) {
    TempDir dir;
    std::ofstream(dir.path / "s.txt") << "at 0.1 pad triggerright 1\nat 0.1 pad lefttrigger 0.5\n"
                                      << "at 0.1 pad righty -1\nat 0.2 pad leftshoulder down\n"
                                      << "at 0.3 pad leftshoulder up\nat 0.3 pad righttrigger 0\n"
                                      << "at 0.4 pad LeftX 0.5\nat 0.5 quit\n";
    auto r = runGame("--headless --scene 2 --data-dir " + dir.str("data") + " --script " + dir.str("s.txt"));
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

// A player remaps a pad with SDL mapping lines in gamecontrollerdb.txt in the
// data folder. Here the script's pad has X and B swapped: X uses skill 1.
TEST(Script, AMappingFileInTheDataFolderRemapsThePad) {
    std::string error;
    std::string guid;
    {
        auto pad = gb::VirtualPad::attach(gb::kScriptPadName, error);
        ASSERT_TRUE(pad) << error;
        guid = pad->guid();
    }
    auto manaAfterX = [&](const char* mapping) {
        TempDir dir;
        std::filesystem::create_directories(dir.path / "data");
        if (mapping) std::ofstream(dir.path / "data" / "gamecontrollerdb.txt") << mapping;
        std::ofstream(dir.path / "s.txt") << "at 0.5 pad x down\nat 0.6 pad x up\n"
                                          << "at 1 dump-scene " << dir.str("scene.json") << "\nat 1 quit\n";
        // No start-up advert over the buttons when the battle is the first scene.
        auto r = runGame("--headless --scene 2 --seed 1 --no-ads --data-dir " + dir.str("data") +
                         " --script " + dir.str("s.txt"));
        EXPECT_EQ(r.exitCode, 0) << r.output;
        return battleFields(dir.path / "scene.json").at("Mana").get<int>();
    };
    const std::string swapped =
        guid + "," + gb::kScriptPadName +
        ",a:b0,b:b2,x:b1,y:b3,start:b6,dpleft:b13,dpright:b14,leftx:a0,platform:Linux,\n";
    const int plain = manaAfterX(nullptr);
    const int mapped = manaAfterX(swapped.c_str());
    EXPECT_LE(mapped, plain - 15) << "skill 1 costs 20 mana, a little of it back since";
}

TEST(Script, AnUnreadableMappingFileIsReportedAndThePlayGoesOn) {
    TempDir dir;
    std::filesystem::create_directories(dir.path / "data" / "gamecontrollerdb.txt");
    auto r = runGame("--headless --frames 5 --data-dir " + dir.str("data"));
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("gamecontrollerdb.txt: controller mappings not loaded: is a folder"),
              std::string::npos)
        << r.output;
}
