// Battle: A minor at 140 beats a minute. Four-on-the-floor drive, a galloping
// bass, power stabs, and a square-wave lead that climbs in the second half.
#include "sfxgen/synth/Compose.h"
#include "sfxgen/synth/Patches.h"
#include "sfxgen/synth/Songs.h"

#include <array>
#include <string_view>

namespace gb::sfx {

namespace {

// These are the General MIDI numbers for bass drum, snare and closed hat. The open hat and crash
// reuse kHat, since the sound itself is chosen by the track's patch.
constexpr int kKick = 36;
constexpr int kSnare = 38;
constexpr int kHat = 42;

// One chord per bar, indexed by bar number, so the table must cover song.bars. The closing E is
// the dominant of A minor and pulls the loop back to its first chord.
constexpr std::array<std::string_view, 16> kChords = {"Am", "F", "C",  "G",  "Am", "F", "G", "E",
                                                      "F",  "G", "Em", "Am", "F",  "G", "E", "E"};

// One phrase per bar, whose lengths add up to 16 steps: the first is 2+2+4+2+2+2+2. Keep that sum
// when editing, or the melody drifts off the bar.
constexpr std::array<std::string_view, 16> kLead = {
    // First half: the theme.
    "A4:2 C5:2 E5:4 D5:2 C5:2 B4:2 C5:2",
    "A4:6 -:2 F4:2 A4:2 C5:4",
    "G4:2 C5:2 E5:4 G5:4 E5:2 D5:2",
    "D5:6 B4:2 G4:4 -:4",
    "A4:2 C5:2 E5:4 A5:4 G5:2 E5:2",
    "F5:6 E5:2 D5:2 C5:2 A4:4",
    "B4:2 D5:2 G5:4 F5:2 E5:2 D5:2 B4:2",
    "E5:8 G#4:4 B4:4",
    // Second half: higher and busier.
    "C5:2 F5:2 A5:2 F5:2 C5:2 F5:2 A5:2 C6:2",
    "B5:4 A5:2 G5:2 D5:4 G5:4",
    "E5:2 G5:2 B5:4 A5:2 G5:2 E5:4",
    "A5:6 C6:2 B5:2 A5:2 E5:4",
    "F5:3 E5:1 F5:2 A5:2 C6:4 A5:4",
    "G5:3 F5:1 G5:2 B5:2 D6:4 B5:4",
    "G#5:4 B5:4 E6:6 D6:2",
    "C6:2 B5:2 A5:2 G#5:2 B5:4 E5:4",
};

} // namespace

Song composeBattle() {
    Song song;
    song.title = "battle";
    song.bpm = 140.0;
    song.bars = 16;
    // A step lasts 60 / 140 / 4 = 0.107 s, so three steps put the repeats 0.32 s apart, a dotted
    // eighth that falls between the beats.
    song.echoSteps = 3.0;
    song.echoFeedback = 0.3f;
    song.reverb = ReverbSettings{0.55f, 0.5f, 0.012};
    song.reverbReturn = 0.3f;

    // The mix values are gain, pan, reverb and echo, in that order; those left out stay 0. All
    // tracks are added before any notes, which works because the references stay valid as the
    // deque grows.
    Track& kick = song.add("kick", patches::kick(), {0.62f, 0.0f, 0.05f});
    Track& snare = song.add("snare", patches::snare(), {0.87f, 0.05f, 0.25f});
    Track& hat = song.add("hat", patches::closedHat(), {1.0f, 0.3f, 0.05f});
    Track& openHat = song.add("open hat", patches::openHat(), {0.6f, 0.3f, 0.1f});
    Track& crash = song.add("crash", patches::crash(), {0.57f, -0.35f, 0.2f});
    Track& toms = song.add("toms", patches::tom(), {0.35f, -0.15f, 0.2f});
    Track& bass = song.add("bass", patches::drivingBass(), {0.4f, 0.0f, 0.0f});
    Track& stabs = song.add("stabs", patches::powerStab(), {0.26f, -0.3f, 0.25f});
    Track& arp = song.add("arp", patches::pulseArp(), {0.4f, 0.45f, 0.15f, 0.35f});
    Track& lead = song.add("lead", patches::battleLead(), {0.5f, 0.0f, 0.25f, 0.2f});

    for (int bar = 0; bar < song.bars; ++bar) {
        const double at = bar * song.stepsPerBar();
        const std::string_view chordName = kChords[static_cast<std::size_t>(bar)];
        const bool last = bar == song.bars - 1;
        // Bar 7 closes the first half, so its snare pattern ends in a fill that leads into the
        // crash on bar 8.
        const bool halfEnd = bar == 7;

        hits(song, kick, at, last ? "X.....x.X......." : "X.....x.X.x...x.", kKick);
        hits(song, snare, at,
             last      ? "....X.......XoxX"
             : halfEnd ? "....X.......X.xx"
                       : "....X..g....X..g",
             kSnare);
        hits(song, hat, at, last ? "x.o.x.o." : "x.oox.o.x.oox.o.", kHat);
        hits(song, openHat, at, "..............x.", kHat, 2.0);
        if (bar % 8 == 0) hits(song, crash, at, "X", kHat);
        if (last) {
            // The fill starts halfway through the bar and its lengths add up to 8 steps, so it
            // ends exactly where the loop restarts. The kick pattern above leaves this half empty
            // after its hit on step 8.
            phrase(song, toms, at + 8, "@1 A3:1 @0.8 A3:1 E3:1 E3:1 C3:1 C3:1 A2:2");
        }

        line(song, bass, at, chordName, 33, "R.roR.rrR.roR.rf", 0.8f);

        // When the arpeggio enters at bar 8 the stabs thin out from five hits a bar to two, which
        // leaves it room.
        if (bar < 8) {
            chordHits(song, stabs, at, chordName, 57, "X..x..x...x..x..", 1.5);
        } else {
            line(song, arp, at, chordName, 64, "rtforftorftotfrt", 0.7f);
            chordHits(song, stabs, at, chordName, 57, "X.......X.......", 3.0);
        }
        phrase(song, lead, at, kLead[static_cast<std::size_t>(bar)]);
    }
    return song;
}

} // namespace gb::sfx
