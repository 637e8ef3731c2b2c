// 16-bit PCM WAV files, as SDL_mixer and every audio tool read them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace gb::sfx {

// `interleaved` holds `channels` samples per frame in [-1, 1]; anything louder is held at full scale.
std::vector<std::uint8_t> encodeWav(std::span<const float> interleaved, int channels, int rate);

// Writes beside the target and renames, so an interrupted build never leaves half a file.
// On failure returns false and says why in `error`.
bool writeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string& error);

} // namespace gb::sfx
