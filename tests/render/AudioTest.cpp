// Audio output: the silent mode of headless runs, and the mixer on SDL's
// dummy driver (no sound card needed).

#include "platform/audio/AudioDevice.h"
#include "render/RenderTestSupport.h"

#include <SDL.h>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>

namespace gb {
namespace {

// A mono 16-bit tone of the given length.
void writeWav(const std::filesystem::path& path, double seconds, double hz = 440) {
    const std::uint32_t rate = 22050;
    // For example, 0.5 seconds gives 11025 samples, or 22050 bytes of data.
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: the header is 44 bytes, so 36 remain, plus 2
    // bytes a sample.
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    // Length of the format block. Its fields follow in fixed order: format, channels, sample rate,
    // bytes a second, bytes a sample frame, bits a sample.
    u32(16);
    u16(1); // PCM
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(6.2832 * hz * i / rate))));
}

// Writes real sound files for each test, so loading goes through the actual decoder in both modes.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Long enough to be still sounding however slowly the test runs.
        writeWav(dir_ / "hit.wav", 30.0);
        writeWav(dir_ / "step.wav", 0.5, 660);
        writeWav(dir_ / "theme_a.wav", 2.0);
        writeWav(dir_ / "theme_b.wav", 2.0, 330);
        // The unnamed stream closes at the end of the statement, so the text is on disk before a
        // test opens it. The name says wav, so the refusal has to come from the contents.
        std::ofstream(dir_ / "junk.wav") << "this is not a sound at all";
    }
    test::TempFolder dir_;
};

// Both modes must load, refuse and count alike.
void checkLoadsAndPlays(AudioDevice& audio, const test::TempFolder& dir) {
    const SoundId hit = audio.loadSound(dir / "hit.wav");
    ASSERT_TRUE(hit.valid());
    EXPECT_EQ(audio.loadSound(dir / "hit.wav"), hit) << "same file, same handle";
    EXPECT_NE(audio.loadSound(dir / "step.wav"), hit);

    // Asked for twice on purpose: the absent file counts as one failed load and junk.wav as the
    // other.
    EXPECT_FALSE(audio.loadSound(dir / "absent.wav").valid());
    EXPECT_FALSE(audio.loadSound(dir / "absent.wav").valid());
    EXPECT_FALSE(audio.loadMusic(dir / "junk.wav").valid());
    EXPECT_EQ(audio.counters().failedLoads, 2) << "each bad file is reported once";

    // These two plays last 30 seconds and are still sounding when the mixer test goes on to count
    // its channels.
    audio.playSound(hit);
    audio.playSound(hit);
    audio.playSound(SoundId{});   // invalid: nothing
    audio.playSound(SoundId{99}); // out of range: nothing
    EXPECT_EQ(audio.counters().soundPlays, 2);

    const MusicId a = audio.loadMusic(dir / "theme_a.wav");
    const MusicId b = audio.loadMusic(dir / "theme_b.wav");
    ASSERT_TRUE(a.valid());
    ASSERT_TRUE(b.valid());
    audio.playMusic(a);
    audio.playMusic(b);
    EXPECT_EQ(audio.currentMusic(), b);
    EXPECT_EQ(audio.counters().musicStarts, 2);
    // Neither the current track nor the count of starts may change on an invalid handle; stopMusic
    // is what clears the track.
    audio.playMusic(MusicId{});
    EXPECT_EQ(audio.currentMusic(), b) << "an invalid track leaves the music playing";
    audio.stopMusic();
    EXPECT_FALSE(audio.currentMusic().valid());

    // Volumes are held to 0 to 1: 2 becomes 1 and -1 becomes 0. NaN needs care, since every
    // comparison with it is false and a plain clamp would let it through.
    const struct {
        float in, out;
    } volumes[] = {{0.4f, 0.4f}, {2.f, 1.f}, {-1.f, 0.f}, {std::numeric_limits<float>::quiet_NaN(), 0.f}};
    for (const auto& v : volumes) {
        audio.setMusicVolume(v.in);
        audio.setSoundVolume(v.in);
        EXPECT_FLOAT_EQ(audio.musicVolume(), v.out);
        EXPECT_FLOAT_EQ(audio.soundVolume(), v.out);
    }
    audio.setMusicVolume(0.3f);
    audio.setMuted(true);
    EXPECT_TRUE(audio.muted());
    audio.setMuted(false);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.3f) << "muting forgets no volume";
}

TEST_F(AudioTest, SilentModeChecksLoadsAndCountsPlays) {
    AudioDevice audio = AudioDevice::silent();
    EXPECT_TRUE(audio.isSilent());
    checkLoadsAndPlays(audio, dir_);
    // Plays are counted in silent mode, but nothing is sounding.
    EXPECT_EQ(audio.playingSounds(), 0);
}

TEST_F(AudioTest, MixerLayersEffectsAndReplacesMusic) {
    // The last 0 means do not overwrite, so a driver already set in the environment is used
    // instead.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string error;
    AudioDevice audio = AudioDevice::open(error);
    ASSERT_FALSE(audio.isSilent()) << error;
    checkLoadsAndPlays(audio, dir_);

    // Two effects in the same frame both sound; more than there are
    // channels do not fail, the oldest make way.
    const SoundId hit = audio.loadSound(dir_ / "hit.wav");
    // The volume checks in checkLoadsAndPlays end with NaN, which leaves the sound volume at 0.
    audio.setSoundVolume(1);
    audio.playSound(hit);
    audio.playSound(hit);
    EXPECT_EQ(audio.playingSounds(), 4) << "the two earlier plays are still sounding too";
    for (int i = 0; i < 30; ++i)
        audio.playSound(hit);
    EXPECT_EQ(audio.playingSounds(), AudioDevice::kEffectChannels);
    // 2 plays in the shared checks, 2 here and 30 in the loop. Plays that pushed out an older
    // sound count too; the two with bad handles did not.
    EXPECT_EQ(audio.counters().soundPlays, 34);
}

TEST_F(AudioTest, UnopenableDeviceFallsBackToSilent) {
    const char* before = SDL_getenv("SDL_AUDIODRIVER");
    // Copied at once, because the pointer from SDL_getenv may no longer be good after SDL_setenv
    // changes the variable.
    const std::string saved = before ? before : "";
    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::string error;
    AudioDevice audio = AudioDevice::open(error);
    // Put back before the checks, so a failure here does not leave the bad driver set for tests
    // that run later in this process.
    SDL_setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    EXPECT_TRUE(audio.isSilent());
    EXPECT_FALSE(error.empty());
    // The fallback is a working silent device and not an empty one: it still loads sounds and
    // gives valid handles.
    EXPECT_TRUE(audio.loadSound(dir_ / "hit.wav").valid());
}

} // namespace
} // namespace gb
