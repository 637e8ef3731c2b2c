// Home: a calm waltz in F major at 100 beats a minute, three beats a bar. A flute
// over a lute's rolling arpeggios, a warm pad, soft bass and a shaker; the town
// bell marks the start of each half.
#include "sfxgen/synth/Compose.h"
#include "sfxgen/synth/Patches.h"
#include "sfxgen/synth/Songs.h"

#include <array>
#include <string_view>

namespace gb::sfx {

namespace {

constexpr int kKick = 36;
constexpr int kShaker = 70;

// One chord name per bar, so the count has to match song.bars. The closing C7 pulls back to the F
// of the first bar when the music repeats.
constexpr std::array<std::string_view, 16> kChords = {"F",  "C",  "Dm", "Bb", "F",  "Gm", "C", "C7",
                                                      "Dm", "Am", "Bb", "F",  "Gm", "C",  "F", "C7"};

// One entry per bar, holding note:length pairs with "-" for a rest. The lengths in each entry add
// up to 12, the same number of steps as the patterns below, as in 6 + 3 + 3. An edit must keep
// that sum or the flute drifts from its bar.
constexpr std::array<std::string_view, 16> kTune = {
    "C5:6 A4:3 C5:3",       "E5:6 D5:3 C5:3",  "D5:6 F5:3 E5:3",  "D5:9 -:3",
    "C5:6 A4:3 C5:3",       "Bb4:6 D5:3 G5:3", "G5:6 F5:3 E5:3",  "E5:6 -:3 C5:3",
    "F5:6 E5:3 D5:3",       "E5:6 C5:3 A4:3",  "Bb4:3 D5:3 F5:6", "A5:6 G5:3 F5:3",
    "D5:3 G5:3 Bb5:3 A5:3", "G5:6 E5:3 C5:3",  "F5:9 -:3",        "-:3 G4:3 A4:3 Bb4:3",
};

} // namespace

Song composeHome() {
    Song song;
    song.title = "home";
    song.bpm = 100.0;
    song.beatsPerBar = 3;
    // The bar number indexes both 16-entry tables without a check, so a larger value here would
    // read past their ends.
    song.bars = 16;
    song.echoSteps = 3.0;
    song.echoFeedback = 0.3f;
    song.echoDamping = 0.55f;
    song.reverb = ReverbSettings{0.75f, 0.55f, 0.02};
    song.reverbReturn = 0.4f;

    // These references are held while further tracks are added, so add must not move tracks it has
    // already handed out.
    Track& kick = song.add("kick", patches::softKick(), {0.5f, 0.0f, 0.1f});
    Track& shaker = song.add("shaker", patches::shaker(), {0.36f, 0.35f, 0.15f});
    Track& bell = song.add("bell", patches::townBell(), {0.25f, -0.4f, 0.5f});
    Track& bass = song.add("bass", patches::roundBass(), {0.22f, 0.0f, 0.1f});
    Track& pad = song.add("pad", patches::warmPad(), {0.15f, -0.2f, 0.4f});
    Track& lute = song.add("lute", patches::lute(), {0.5f, 0.3f, 0.3f, 0.1f});
    Track& flute = song.add("flute", patches::flute(), {0.38f, -0.05f, 0.4f, 0.25f});

    for (int bar = 0; bar < song.bars; ++bar) {
        const double at = bar * song.stepsPerBar();
        const std::string_view chordName = kChords[static_cast<std::size_t>(bar)];

        hits(song, kick, at, "x...........", kKick);
        hits(song, shaker, at, "x.g.o.g.o.g.", kShaker);
        // True for bars 0 and 8 only; the single note lasts the whole bar.
        if (bar % 8 == 0) phrase(song, bell, at, "@0.7 F5:12");

        // Even and odd bars differ only in the ninth step, which keeps the bass from repeating
        // itself every bar.
        line(song, bass, at, chordName, 41, bar % 2 == 0 ? "R-------l---" : "R-------f---", 0.75f);
        chord(song, pad, at, chordName, 57, 12.0, 0.6f);
        line(song, lute, at, chordName, 53, "r-f-o-t-o-f-", 0.6f);
        phrase(song, flute, at, kTune[static_cast<std::size_t>(bar)]);
    }
    return song;
}

} // namespace gb::sfx
