// The step sequencer's loop rendering: what rings past the end of the loop comes
// back in at the start, exactly as an endless repeat would play it.
#include "sfxgen/synth/Song.h"

#include "sfx/SoundChecks.h"
#include "sfxgen/synth/Patches.h"

#include <cmath>
#include <gtest/gtest.h>

namespace gb::sfx {
namespace {

// 8 kHz and 120 beats a minute put every step on a whole 1000 frames.
constexpr int kRate = 8000;
constexpr std::size_t kStepFrames = 1000;

Song oneNote(double step) {
    Song song;
    song.title = "fixture";
    song.bpm = 120.0;
    song.bars = 2;
    song.reverb = ReverbSettings{0.8f, 0.4f, 0.01};
    Track& pad = song.add("pad", patches::strings(), {0.5f, 0.3f, 0.6f, 0.4f});
    pad.notes.push_back(Note{step, 4.0, 64, 0.9f});
    return song;
}

TEST(SongLoop, ANoteAcrossTheEndSoundsLikeTheSameNoteMovedLater) {
    // Steps 30..34 of a 32-step loop wrap to 30..32 and 0..2; moved 4 steps on it is steps 2..6.
    const Stereo across = renderLoop(oneNote(30.0), kRate);
    const Stereo inside = renderLoop(oneNote(2.0), kRate);
    const std::size_t n = across.frames();
    ASSERT_EQ(n, 32 * kStepFrames);
    ASSERT_EQ(inside.frames(), n);

    const float level = peak(inside.left);
    ASSERT_GT(level, 0.05f);
    float worst = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + n - 4 * kStepFrames) % n;
        worst = std::max(worst, std::fabs(inside.left[i] - across.left[j]));
        worst = std::max(worst, std::fabs(inside.right[i] - across.right[j]));
    }
    EXPECT_LT(worst, level * 1e-3f);
    // And the overhang really is at the start of the file.
    EXPECT_GT(peak(std::span(across.left).first(2 * kStepFrames)), level * 0.3f);
}

TEST(SongLoop, EmptyAndSilentSongsRenderQuietly) {
    Song silent = oneNote(0.0);
    silent.tracks.front().notes.clear();
    const Stereo quiet = renderMusic(silent, kRate);
    EXPECT_EQ(quiet.frames(), silent.loopFrames(kRate));
    EXPECT_EQ(peak(quiet.left), 0.0f);

    Song none = silent;
    none.bars = 0;
    EXPECT_EQ(renderLoop(none, kRate).frames(), 0u);
}

} // namespace
} // namespace gb::sfx
