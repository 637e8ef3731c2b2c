#pragma once
// The gatebreak command line.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gb {

// More than the battle ever holds, few enough that the stress battle still runs.
inline constexpr int kMostBenchMonsters = 1000;

struct Options {
    bool headless = false;
    std::optional<long long> frames;
    std::optional<unsigned long long> seed;
    std::string dataDir;
    std::string assetsDir;
    std::string lang;
    std::vector<std::pair<std::string, std::string>> prefs;
    std::string scene = "0";
    std::string script;
    std::string screenshot;
    std::string dumpScene;
    std::string dumpPrefs;
    int width = 1280, height = 720; // --size: the window, or the headless picture
    bool noAds = false;
    bool autoplay = false;
    bool validateContent = false;
    bool bench = false;
    int benchMonsters = 40;
    bool help = false;
};

// Parses argv; on a bad argument returns nullopt and sets `error`.
std::optional<Options> parseCommandLine(int argc, char** argv, std::string& error);
std::string usageText();

} // namespace gb
