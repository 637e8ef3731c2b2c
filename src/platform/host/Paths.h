#pragma once
// Where the game finds its assets and keeps the player's progress.

#include <filesystem>

namespace gb {

// The folder of the running binary.
std::filesystem::path executableFolder();
// The game's assets: beside the binary (a build folder), else where an install puts them
// (<prefix>/share/gatebreak/assets for <prefix>/bin/gatebreak). When neither is there, the
// first, so that a message names it.
std::filesystem::path defaultAssetsFolder();
// The platform's per-user data folder for the game, created if needed;
// empty if there is none.
std::filesystem::path userDataFolder();

} // namespace gb
