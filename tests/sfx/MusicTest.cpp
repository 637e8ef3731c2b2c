// The three music loops: written without notation errors, 20-40 seconds long,
// never clipping, and joining end to start as smoothly as any two samples inside.
#include "sfx/SoundChecks.h"
#include "sfxgen/synth/Catalogue.h"
#include "sfxgen/synth/Songs.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace gb::sfx {
namespace {

struct Rendered {
    Song song;
    Stereo loop;
};

// Rendering takes most of a second per loop, so each is rendered once for all the tests here.
const Rendered& rendered(int index) {
    static std::map<int, Rendered> cache;
    auto it = cache.find(index);
    if (it == cache.end()) {
        Song song = musicDesigns()[static_cast<std::size_t>(index)].compose();
        Stereo loop = renderMusic(song, kSampleRate);
        it = cache.emplace(index, Rendered{std::move(song), std::move(loop)}).first;
    }
    return it->second;
}

class Music : public ::testing::TestWithParam<int> {};

TEST_P(Music, ComposedWithoutNotationErrors) {
    const Song& song = rendered(GetParam()).song;
    for (const std::string& p : song.problems)
        ADD_FAILURE() << p;
    for (const Track& track : song.tracks)
        EXPECT_FALSE(track.notes.empty()) << track.name << " never plays";
}

TEST_P(Music, LengthAndLevel) {
    const auto& [song, loop] = rendered(GetParam());
    EXPECT_GE(song.loopSeconds(), 20.0);
    EXPECT_LE(song.loopSeconds(), 40.0);
    EXPECT_EQ(loop.frames(), song.loopFrames(kSampleRate));
    for (const auto* side : {&loop.left, &loop.right}) {
        ASSERT_TRUE(test::allFinite(*side));
        EXPECT_LT(peak(*side), 0.9f) << "clips";
        EXPECT_GT(rms(*side), 0.1f) << "far quieter than the effects";
        EXPECT_LT(std::fabs(mean(*side)), 1e-3f) << "DC offset";
    }
    EXPECT_NE(loop.left, loop.right) << "no stereo image";
}

TEST_P(Music, EndFlowsIntoStart) {
    const Stereo& loop = rendered(GetParam()).loop;
    const std::size_t n = loop.frames();
    const std::size_t window = framesFor(0.2, kSampleRate);
    for (const auto* side : {&loop.left, &loop.right}) {
        const std::vector<float>& s = *side;
        // The jump and the change of slope across the seam are no larger than most inside the loop.
        const float jump = std::fabs(s[0] - s[n - 1]);
        const float bend = std::fabs(s[0] - 2.0f * s[n - 1] + s[n - 2]);
        EXPECT_LE(jump, test::stepQuantile(s, 0.99));
        EXPECT_LE(bend, test::bendQuantile(s, 0.99));
        // No step in the average level either side of the seam (a fifth of a second averages
        // out the music but not an offset).
        const float tailMean = mean(std::span(s).last(window));
        const float headMean = mean(std::span(s).first(window));
        EXPECT_LT(std::fabs(tailMean - headMean), 0.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(Loops, Music, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return "music_" + std::to_string(info.param); });

} // namespace
} // namespace gb::sfx
