// What the sound tool writes: file names and the format of every file.
#pragma once

#include <string>

namespace gb::sfx {

constexpr int kSampleRate = 44100;
constexpr int kEffectChannels = 1;
constexpr int kMusicChannels = 2;
// Loudest sample of a music loop, a little under full scale.
constexpr float kMusicPeak = 0.89f;

inline std::string effectFileName(int index) {
    return "sfx_" + std::to_string(index) + ".wav";
}
inline std::string musicFileName(int index) {
    return "music_" + std::to_string(index) + ".wav";
}

} // namespace gb::sfx
