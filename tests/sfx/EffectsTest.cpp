// The sound effects as the game plays them: the right length, starting and ending
// at rest, never clipping, audible where the game plays them and silent where not.
#include "sfxgen/synth/Effects.h"

#include "sfx/SoundChecks.h"
#include "sfxgen/synth/Buffer.h"
#include "sfxgen/synth/Catalogue.h"

#include <cmath>
#include <gtest/gtest.h>

namespace gb::sfx {
namespace {

bool playedByTheGame(int index) {
    return index != 5 && index != 7;
}

TEST(Effects, ShortCleanAndAtTheDesignedLevel) {
    for (const EffectDesign& design : effectDesigns()) {
        SCOPED_TRACE(std::string(design.name) + " (" + effectFileName(design.index) + ")");
        const Mono s = renderEffect(design, kSampleRate);
        ASSERT_TRUE(test::allFinite(s));
        EXPECT_EQ(s.size(), framesFor(design.seconds, kSampleRate));
        EXPECT_GE(design.seconds, 0.1);
        EXPECT_LE(design.seconds, 0.8);
        // At rest at both ends, so starting or cutting one never clicks.
        EXPECT_LT(std::fabs(s.front()), 1e-3f);
        EXPECT_LT(std::fabs(s.back()), 1e-3f);
        EXPECT_LT(std::fabs(mean(s)), 0.01f) << "a DC offset thumps when the sound starts";
        EXPECT_LT(peak(s), 0.99f) << "clips";
        if (playedByTheGame(design.index)) {
            EXPECT_NEAR(peak(s), design.peak, 1e-3f);
            EXPECT_GT(rms(s), 0.03f) << "too quiet to hear in a battle";
        } else {
            EXPECT_LT(peak(s), 1e-3f) << "an unused slot should be silent";
        }
    }
}

TEST(Effects, SameEveryBuild) {
    for (const EffectDesign& design : effectDesigns())
        EXPECT_EQ(renderEffect(design, kSampleRate), renderEffect(design, kSampleRate)) << design.name;
}

} // namespace
} // namespace gb::sfx
