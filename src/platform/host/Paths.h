#pragma once
// Where the game finds its assets and keeps the player's progress.

#include <filesystem>

namespace gb {

// The folder of the running binary.
std::filesystem::path executableFolder();
// The platform's per-user data folder for the game, created if needed;
// empty if there is none.
std::filesystem::path userDataFolder();

} // namespace gb
