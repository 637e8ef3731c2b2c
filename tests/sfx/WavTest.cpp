// The WAV writer: the header SDL_mixer reads, sample encoding, and that a file it
// writes is loaded by SDL_mixer as the sound we rendered.
#define SDL_MAIN_HANDLED
#include "sfxgen/synth/Wav.h"

#include "sfxgen/synth/Catalogue.h"
#include "sfxgen/synth/Effects.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace gb::sfx {
namespace {

std::uint32_t read32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t read16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
std::string tag(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::string(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4);
}

TEST(Wav, HeaderAndSamplesAreCanonicalPcm) {
    // Three stereo frames, including out-of-range values that must be held at full scale.
    const std::array<float, 6> samples = {0.0f, 1.0f, -1.0f, 0.5f, 2.0f, -3.0f};
    const auto wav = encodeWav(samples, 2, 22050);

    ASSERT_EQ(wav.size(), 44u + 12u);
    EXPECT_EQ(tag(wav, 0), "RIFF");
    EXPECT_EQ(read32(wav, 4), wav.size() - 8);
    EXPECT_EQ(tag(wav, 8), "WAVE");
    EXPECT_EQ(tag(wav, 12), "fmt ");
    EXPECT_EQ(read32(wav, 16), 16u);
    EXPECT_EQ(read16(wav, 20), 1u);          // integer PCM
    EXPECT_EQ(read16(wav, 22), 2u);          // channels
    EXPECT_EQ(read32(wav, 24), 22050u);      // frames a second
    EXPECT_EQ(read32(wav, 28), 22050u * 4u); // bytes a second
    EXPECT_EQ(read16(wav, 32), 4u);          // bytes a frame
    EXPECT_EQ(read16(wav, 34), 16u);         // bits a sample
    EXPECT_EQ(tag(wav, 36), "data");
    EXPECT_EQ(read32(wav, 40), 12u);

    const std::array<std::int16_t, 6> expected = {0, 32767, -32767, 16384, 32767, -32767};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(static_cast<std::int16_t>(read16(wav, 44 + 2 * i)), expected[i]) << "sample " << i;
}

TEST(Wav, WriteFileReplacesTheTargetAndReportsFailure) {
    const auto dir = std::filesystem::temp_directory_path() / "gb_sfx_wav_test";
    std::filesystem::create_directories(dir);
    const auto path = dir / "out.wav";
    const std::vector<std::uint8_t> first(100, 1);
    const std::vector<std::uint8_t> second = {1, 2, 3};
    std::string error;
    ASSERT_TRUE(writeFile(path, first, error)) << error;
    ASSERT_TRUE(writeFile(path, second, error)) << error;
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> back{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(back, second);
    EXPECT_FALSE(std::filesystem::exists(dir / "out.wav.partial"));

    EXPECT_FALSE(writeFile(dir / "no such folder" / "x.wav", second, error));
    EXPECT_NE(error.find("no such folder"), std::string::npos) << error;
    std::filesystem::remove_all(dir);
}

class MixerLoad : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0); // CTest sets it; a bare run has no sound card
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    }
    void TearDown() override {
        Mix_CloseAudio();
        SDL_Quit();
    }
};

TEST_F(MixerLoad, EffectLoadsWithEveryFrame) {
    const EffectDesign& design = effectDesigns()[3];
    const Mono sound = renderEffect(design, kSampleRate);
    const auto wav = encodeWav(sound, kEffectChannels, kSampleRate);
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    ASSERT_NE(chunk, nullptr) << Mix_GetError();
    // Opened as 16-bit stereo at our own rate, so the mono clip is only duplicated per channel.
    EXPECT_EQ(chunk->alen, sound.size() * 4);
    Mix_FreeChunk(chunk);
}

TEST_F(MixerLoad, StereoLoopLoadsAsMusicWithItsLength) {
    // Half a second of a stereo tone stands in for a loop: the layout is what matters here.
    std::vector<float> interleaved(framesFor(0.5, kSampleRate) * 2);
    for (std::size_t i = 0; i < interleaved.size(); ++i)
        interleaved[i] = (i % 2 == 0 ? 0.25f : -0.25f);
    const auto wav = encodeWav(interleaved, kMusicChannels, kSampleRate);
    Mix_Music* music =
        Mix_LoadMUSType_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), MUS_WAV, 1);
    ASSERT_NE(music, nullptr) << Mix_GetError();
    EXPECT_NEAR(Mix_MusicDuration(music), 0.5, 1e-3);
    Mix_FreeMusic(music);
}

} // namespace
} // namespace gb::sfx
