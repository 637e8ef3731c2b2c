// Character select: D major at 112 beats a minute. A brass fanfare over strings,
// harp arpeggios, timpani and a marching snare; the C major chord of the second
// half gives it its open, heroic colour.
#include "sfxgen/synth/Compose.h"
#include "sfxgen/synth/Patches.h"
#include "sfxgen/synth/Songs.h"

#include <array>
#include <string_view>

namespace gb::sfx {

namespace {

constexpr int kKick = 36;
constexpr int kSnare = 38;
constexpr int kHat = 42;

// One chord per bar, so the table must cover song.bars. The final A is the dominant of D and leads
// back to the opening chord.
constexpr std::array<std::string_view, 16> kChords = {"D",  "G", "Bm", "A", "D", "G", "Em", "A",
                                                      "Bm", "G", "C",  "A", "G", "A", "D",  "A"};

// Each entry is one bar of 16 steps, two entries to a row; the first adds up as 3+1+4+6+2. The
// brass and the glockenspiel both read this table, so an edit in the last four bars changes both.
constexpr std::array<std::string_view, 16> kFanfare = {
    "A4:3 D5:1 F#5:4 A5:6 F#5:2", "G5:3 F#5:1 E5:4 D5:4 B4:4",
    "F#5:3 E5:1 D5:4 B4:6 D5:2",  "E5:12 -:4",
    "A4:3 D5:1 F#5:4 A5:6 B5:2",  "B5:6 A5:2 G5:4 B5:4",
    "A5:3 G5:1 F#5:4 E5:4 G5:4",  "A5:12 -:4",
    "F#5:6 D5:2 B4:4 D5:4",       "G5:6 D5:2 B4:4 G5:4",
    "G5:3 E5:1 C5:4 E5:4 G5:4",   "A5:8 C#5:4 E5:4",
    "D5:3 E5:1 F#5:4 G5:4 B5:4",  "A5:6 G5:2 F#5:4 E5:4",
    "F#5:3 E5:1 D5:4 A4:4 D5:4",  "E5:4 C#5:4 E5:4 -:4",
};

} // namespace

Song composeCharacterSelect() {
    Song song;
    song.title = "character select";
    song.bpm = 112.0;
    song.bars = 16;
    // At 112 beats a minute a step is 0.134 s, which puts the repeats about 0.8 s apart, one and a
    // half beats.
    song.echoSteps = 6.0;
    song.echoFeedback = 0.25f;
    song.reverb = ReverbSettings{0.8f, 0.45f, 0.02};
    song.reverbReturn = 0.4f;

    Track& kick = song.add("kick", patches::softKick(), {0.75f, 0.0f, 0.1f});
    Track& snare = song.add("snare", patches::marchSnare(), {0.62f, 0.15f, 0.35f});
    Track& hat = song.add("hat", patches::closedHat(), {0.6f, 0.35f, 0.1f});
    Track& crash = song.add("crash", patches::crash(), {0.5f, -0.4f, 0.3f});
    Track& timpani = song.add("timpani", patches::timpani(), {0.22f, -0.2f, 0.4f});
    Track& bass = song.add("bass", patches::roundBass(), {0.4f, 0.0f, 0.1f});
    Track& strings = song.add("strings", patches::strings(), {0.23f, -0.25f, 0.5f});
    Track& harp = song.add("harp", patches::harp(), {0.65f, 0.4f, 0.35f, 0.15f});
    // The order of these calls fixes each track's index, which goes into the noise seed of its
    // notes when the song is rendered.
    Track& horn = song.add("brass", patches::brass(), {0.68f, 0.05f, 0.4f, 0.12f});
    Track& glock = song.add("glockenspiel", patches::glockenspiel(), {0.35f, 0.3f, 0.4f, 0.3f});

    for (int bar = 0; bar < song.bars; ++bar) {
        // The grid is 16 steps to a bar, so bar 5 starts at step 80. The patterns below are
        // written out for that width and would need rewriting if stepsPerBar changed.
        const double at = bar * song.stepsPerBar();
        const std::string_view chordName = kChords[static_cast<std::size_t>(bar)];
        const bool last = bar == song.bars - 1;

        hits(song, kick, at, "X.......x.......", kKick);
        hits(song, snare, at, last ? "....X...xoxoXxXx" : "....X..g....X.gg", kSnare);
        hits(song, hat, at, "x.o.x.o.x.o.x.o.", kHat);
        if (bar % 8 == 0) hits(song, crash, at, "X", kHat);
        // Timpani strike each chord's root, with a roll into the turnaround.
        line(song, timpani, at, chordName, 38, last ? "R.......r.r.rrrr" : "R.......r.......", 0.8f);

        line(song, bass, at, chordName, 38, "R---r---R---f-r-", 0.8f);
        // The 16.0 holds the chord for the full bar. The patch's slow release then carries it over
        // into the next chord, and in the last bar past the loop end, where rendering folds it
        // onto the start.
        chord(song, strings, at, chordName, 54, 16.0, 0.7f);
        line(song, harp, at, chordName, 62, "r-f-o-t-f-o-t-f-", 0.6f);
        phrase(song, horn, at, kFanfare[static_cast<std::size_t>(bar)]);
        // The glockenspiel joins for bars 12 to 15 only, with the same phrase text as the brass,
        // to lift the ending.
        if (bar >= 12) phrase(song, glock, at, kFanfare[static_cast<std::size_t>(bar)], 12);
    }
    return song;
}

} // namespace gb::sfx
