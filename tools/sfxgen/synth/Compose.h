// A small notation for writing music into a Song's tracks.
//
// phrase: whitespace-separated tokens, each one step-length event.
//   "D5:4"          D in octave 5 for four steps (C4 is middle C, MIDI 60)
//   "F#4:2 Bb3"     sharps and flats; a token without ":n" keeps the previous length
//   "-:8"           a rest
//   "D4+F#4+A4:16"  several notes at once
//   "@0.6"          velocity of the following notes
// hits: one character per step: 'X' accent, 'x' normal, 'o' soft, 'g' ghost, '.' rest;
//   spaces and '|' are only for reading.
// line: one character per step, relative to a chord: 'r' root, 't' third, 'f' fifth,
//   's' seventh (or the root an octave up when the chord has none), 'o' root an octave up,
//   'l' fifth an octave down, '-' holds the last note one more step, '.' rest;
//   upper case is accented.
#pragma once

#include "sfxgen/synth/Song.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace gb::sfx {

std::optional<int> parsePitch(std::string_view name);

struct Chord {
    int root = 0;               // pitch class, 0 = C
    std::vector<int> intervals; // semitones above the root, root (0) first
};
// "C", "Am", "G7", "Dm7", "Fmaj7", "Esus4", "Dsus2", "A5" (root and fifth), "Bdim".
std::optional<Chord> parseChord(std::string_view symbol);

// Chord tones placed in the octave starting at `low`, lowest first: close voicings that move
// little from chord to chord.
std::vector<int> voicing(const Chord& chord, int low);

// Each returns the step just after what it wrote. Notation errors go to song.problems.
double phrase(Song& song, Track& track, double at, std::string_view text, int transpose = 0);
double hits(Song& song, Track& track, double at, std::string_view pattern, int pitch, double gate = 1.0);
double line(Song& song, Track& track, double at, std::string_view chord, int rootPitchLow,
            std::string_view pattern, float velocity = 0.8f);

// A chord held for `steps`, voiced from `low`.
void chord(Song& song, Track& track, double at, std::string_view symbol, int low, double steps,
           float velocity = 0.7f);
// The chord struck on every hit of a `hits` pattern, each held for `gate` steps.
double chordHits(Song& song, Track& track, double at, std::string_view symbol, int low,
                 std::string_view pattern, double gate = 1.0);

} // namespace gb::sfx
