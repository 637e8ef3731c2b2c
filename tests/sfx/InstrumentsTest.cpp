// Every instrument of the music, over the whole range of notes it could be given:
// stable (no runaway filter or string loop), finite, and starting and ending at rest.
#include "sfx/SoundChecks.h"
#include "sfxgen/synth/Patches.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace gb::sfx {
namespace {

TEST(Instruments, StableAcrossTheKeyboard) {
    using namespace patches;
    // The list is kept by hand: a patch is checked here once it has a row. The 23 rows, five
    // pitches and two gates make 230 voices.
    const std::pair<const char*, Instrument> instruments[] = {{"kick", kick()},
                                                              {"soft kick", softKick()},
                                                              {"snare", snare()},
                                                              {"march snare", marchSnare()},
                                                              {"closed hat", closedHat()},
                                                              {"open hat", openHat()},
                                                              {"crash", crash()},
                                                              {"tom", tom()},
                                                              {"timpani", timpani()},
                                                              {"shaker", shaker()},
                                                              {"driving bass", drivingBass()},
                                                              {"round bass", roundBass()},
                                                              {"brass", brass()},
                                                              {"strings", strings()},
                                                              {"warm pad", warmPad()},
                                                              {"flute", flute()},
                                                              {"battle lead", battleLead()},
                                                              {"power stab", powerStab()},
                                                              {"pulse arp", pulseArp()},
                                                              {"lute", lute()},
                                                              {"harp", harp()},
                                                              {"glockenspiel", glockenspiel()},
                                                              {"town bell", townBell()}};
    constexpr int kRate = 44100;
    for (const auto& [name, instrument] : instruments) {
        // From C1 at about 33 Hz to C8 at about 4186 Hz, so filters and string loops are tried at
        // very long and very short periods.
        for (int pitch : {24, 40, 60, 84, 108}) {
            // The short gate is 882 frames, a note let go almost at once; the long one lets the
            // sound develop before its release.
            for (double gate : {0.02, 0.8}) {
                SCOPED_TRACE(std::string(name) + " pitch " + std::to_string(pitch) + " gate " +
                             std::to_string(gate));
                // The last two values stay the same, so an instrument's voices differ in pitch and
                // gate alone.
                VoiceRequest note{midiToHz(pitch), gate, 1.0f, 7};
                const Mono v = renderVoice(instrument, note, kRate);
                // Fatal, since front() and back() below need at least one sample.
                ASSERT_FALSE(v.empty());
                EXPECT_EQ(v.size(), framesFor(voiceSeconds(instrument, note), kRate));
                // NaN compares false with everything, so the level limits below mean something
                // just for finite samples.
                ASSERT_TRUE(test::allFinite(v));
                // Well above full scale on purpose: this catches a voice that grows without bound,
                // not one that would clip.
                EXPECT_LT(peak(v), 4.0f);
                EXPECT_LT(std::fabs(v.front()), 0.05f);
                // Tighter than the start, because a voice cut off before it has died away would
                // end in a click.
                EXPECT_LT(std::fabs(v.back()), 1e-3f);
            }
        }
    }
}

TEST(Instruments, PitchedVoicesPlayInTune) {
    using namespace patches;
    struct Case {
        const char* name;
        Instrument instrument;
        double cents; // vibrato and chorus make the estimate looser for some
    };
    // The tolerances are in hundredths of a semitone. At 440 Hz, 5 cents is about 1.3 Hz and 2
    // cents about 0.5 Hz.
    const Case cases[] = {{"lute", lute(), 2.0},
                          {"harp", harp(), 2.0},
                          {"strings", strings(), 5.0},
                          {"brass", brass(), 5.0},
                          {"warm pad", warmPad(), 5.0},
                          {"battle lead", battleLead(), 5.0},
                          {"flute", flute(), 5.0},
                          {"round bass", roundBass(), 5.0},
                          {"glockenspiel", glockenspiel(), 5.0},
                          {"timpani", timpani(), 5.0}};
    constexpr int kRate = 44100;
    for (const Case& c : cases) {
        // The A of four octaves: 110, 220, 440 and 880 Hz.
        for (int pitch : {45, 57, 69, 81}) {
            SCOPED_TRACE(std::string(c.name) + " pitch " + std::to_string(pitch));
            const VoiceRequest note{midiToHz(pitch), 1.0, 1.0f, 3};
            const Mono v = renderVoice(c.instrument, note, kRate);
            // Starting a tenth of the way in skips the attack, and 8192 frames are about 0.19
            // seconds. The longest lag is read beyond that stretch, so at 110 Hz the voice needs
            // roughly 9800 frames.
            const double hz = test::fundamentalHz(v, kRate, note.hz, v.size() / 10, 8192);
            // Zero means the voice was too short to measure, and its logarithm would be minus
            // infinity.
            ASSERT_GT(hz, 0.0);
            // At 880 Hz a period is about 50 samples and one whole lag is some 34 cents, so these
            // tolerances rely on the estimate being refined between lags.
            EXPECT_NEAR(1200.0 * std::log2(hz / note.hz), 0.0, c.cents);
        }
    }
}

} // namespace
} // namespace gb::sfx
