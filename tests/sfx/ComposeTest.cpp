// The music notation: pitches, chords and the three ways of writing notes, and
// that a mistake in it is reported instead of quietly dropping or shifting notes.
#include "sfxgen/synth/Compose.h"

#include <gtest/gtest.h>
#include <optional>
#include <string_view>

namespace gb::sfx {
namespace {

TEST(Notation, Pitches) {
    // Octaves start at C and C-1 is MIDI 0, so a pitch is 12 * (octave + 1) plus its semitone. The
    // accidental is added after the octave: Cb4 is 60 - 1 = 59 and B#3 is 59 + 1 = 60. G9 is the
    // top of the MIDI range at 127; C10 would be 132 and is refused, as are a missing octave and
    // trailing characters.
    const std::pair<std::string_view, std::optional<int>> cases[] = {{"C4", 60},
                                                                     {"A4", 69},
                                                                     {"F#3", 54},
                                                                     {"Bb2", 46},
                                                                     {"Cb4", 59},
                                                                     {"B#3", 60},
                                                                     {"C-1", 0},
                                                                     {"G9", 127},
                                                                     {"H4", std::nullopt},
                                                                     {"C", std::nullopt},
                                                                     {"C#", std::nullopt},
                                                                     {"4", std::nullopt},
                                                                     {"C10", std::nullopt},
                                                                     {"D4x", std::nullopt},
                                                                     {"", std::nullopt}};
    for (const auto& [name, midi] : cases)
        EXPECT_EQ(parsePitch(name), midi) << name;
}

TEST(Notation, ChordsAndVoicings) {
    const auto am = parseChord("Am");
    // Fatal, because the optional is dereferenced straight after.
    ASSERT_TRUE(am);
    EXPECT_EQ(am->root, 9);
    EXPECT_EQ(am->intervals, (std::vector<int>{0, 3, 7}));
    EXPECT_EQ(parseChord("G7")->intervals, (std::vector<int>{0, 4, 7, 10}));
    EXPECT_EQ(parseChord("Bb")->root, 10);
    EXPECT_EQ(parseChord("F#m")->root, 6);
    EXPECT_FALSE(parseChord("Xm"));
    EXPECT_FALSE(parseChord("Cmaj9"));

    // Close voicings inside one octave from the given floor.
    EXPECT_EQ(voicing(*am, 57), (std::vector<int>{57, 60, 64}));
    // Each chord tone goes to its lowest place at or above the floor, and the result is sorted, so
    // the root need not be at the bottom: F from 57 gives A 57, C 60, F 65.
    EXPECT_EQ(voicing(*parseChord("F"), 57), (std::vector<int>{57, 60, 65}));
    EXPECT_EQ(voicing(*parseChord("D"), 54), (std::vector<int>{54, 57, 62}));
}

TEST(Notation, PhraseHitsAndLines) {
    Song song;
    Track& t = song.add("t", SynthPatch{});

    // From step 16: D5 fills 16 to 20, the rest runs to 22, both chord notes start at 22, and B3
    // runs from 24 to 26, the step returned. Bar lines and @ take no time.
    EXPECT_EQ(phrase(song, t, 16, "D5:4 -:2 F#4+A4:2 | @0.5 B3"), 26.0);
    ASSERT_EQ(t.notes.size(), 4u);
    EXPECT_EQ(t.notes[0].step, 16.0);
    EXPECT_EQ(t.notes[0].pitch, 74);
    EXPECT_EQ(t.notes[0].length, 4.0);
    EXPECT_EQ(t.notes[1].step, 22.0);
    EXPECT_EQ(t.notes[2].step, 22.0);
    EXPECT_EQ(t.notes[2].pitch, 69);
    EXPECT_EQ(t.notes[3].step, 24.0);
    EXPECT_EQ(t.notes[3].length, 2.0) << "a bare pitch keeps the previous length";
    EXPECT_FLOAT_EQ(t.notes[3].velocity, 0.5f);

    t.notes.clear();
    // Each mark but the bar line is one step, so X falls on 0, o on 2 and g on 3, from loudest to
    // softest.
    EXPECT_EQ(hits(song, t, 0, "X.o|g.", 36), 5.0);
    ASSERT_EQ(t.notes.size(), 3u);
    EXPECT_EQ(t.notes[1].step, 2.0);
    EXPECT_EQ(t.notes[2].step, 3.0);
    EXPECT_GT(t.notes[0].velocity, t.notes[1].velocity);
    EXPECT_GT(t.notes[1].velocity, t.notes[2].velocity);

    t.notes.clear();
    // The root is A, 33, so r, t, f and o give 33, 36 (the minor third), 40 and 45, and l gives
    // 28, the fifth below the root. Steps 4 and 5 go to the hold and the rest, which puts l on
    // step 6.
    EXPECT_EQ(line(song, t, 0, "Am", 33, "rtfo-.l"), 7.0);
    ASSERT_EQ(t.notes.size(), 5u);
    const int pitches[] = {33, 36, 40, 45, 28};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(t.notes[i].pitch, pitches[i]) << i;
    EXPECT_EQ(t.notes[3].length, 2.0) << "'-' holds the octave one more step";
    EXPECT_EQ(t.notes[4].step, 6.0);

    EXPECT_TRUE(song.problems.empty());
}

TEST(Notation, MistakesAreReportedAndKeepTheRestInTime) {
    Song song;
    song.title = "song";
    Track& t = song.add("lead", SynthPatch{});
    // A bad pitch still takes its time, so the notes after it stay where they were written.
    EXPECT_EQ(phrase(song, t, 0, "C4:2 Q4:2 E4:2"), 6.0);
    // Just C4 and E4 sound; the refused token leaves a gap from step 2 to 4.
    ASSERT_EQ(t.notes.size(), 2u);
    EXPECT_EQ(t.notes[1].step, 4.0);
    phrase(song, t, 0, "C4:0 C4:x @2");
    hits(song, t, 0, "x?x", 36);
    line(song, t, 0, "Hm", 33, "r.r.");
    line(song, t, 0, "C", 33, "rzr");
    chord(song, t, 0, "Cmaj13", 60, 4);
    // One from the first phrase, three from the second, then one each for the '?', the chord Hm,
    // the 'z' and the chord Cmaj13.
    ASSERT_EQ(song.problems.size(), 8u); // the second phrase holds three
    // Problems are kept in the order they were met, each with the song title, the track name and
    // the whole token as written.
    EXPECT_EQ(song.problems[0], "song / lead: bad pitch 'Q4:2'");
}

} // namespace
} // namespace gb::sfx
