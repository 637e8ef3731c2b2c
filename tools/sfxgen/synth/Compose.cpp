/*
 * Turns short text notations into timed notes on a track. Positions and lengths are counted in
 * steps; the functions that read a sequence take a start position and return the position after
 * it, so calls can be chained. Chord symbols are parsed to a root and intervals, then placed in a
 * register by the caller's lowest pitch. Mistakes do not stop the work: they are added to the
 * song's problem list, which the caller must check before using the result.
 */
#include "sfxgen/synth/Compose.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace gb::sfx {

namespace {

// Semitones above C. Only capitals are accepted, which leaves the small 'b' free to mean flat.
std::optional<int> pitchClass(char letter) {
    switch (letter) {
    case 'C':
        return 0;
    case 'D':
        return 2;
    case 'E':
        return 4;
    case 'F':
        return 5;
    case 'G':
        return 7;
    case 'A':
        return 9;
    case 'B':
        return 11;
    default:
        return std::nullopt;
    }
}

// Reads a letter and an optional sharp or flat; returns the pitch class and how much was read.
std::optional<std::pair<int, std::size_t>> readRoot(std::string_view text) {
    if (text.empty()) return std::nullopt;
    auto pc = pitchClass(text[0]);
    if (!pc) return std::nullopt;
    std::size_t used = 1;
    int value = *pc;
    if (text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
        value += text[1] == '#' ? 1 : -1;
        used = 2;
    }
    // Wraps into 0 to 11, so "Cb" gives 11 and "B#" gives 0. Chord roots carry no octave, so
    // nothing is lost.
    return std::pair{(value + 12) % 12, used};
}

std::optional<double> readNumber(std::string_view text) {
    double value = 0.0;
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be a number: an empty string or trailing characters as in "2x" are
    // refused.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

void report(Song& song, const Track& track, std::string_view what, std::string_view token) {
    song.problems.push_back(song.title + " / " + track.name + ": " + std::string(what) + " '" +
                            std::string(token) + "'");
}

// Zero doubles as the sign for an unknown character, so no valid hit may be given that velocity.
float hitVelocity(char c) {
    switch (c) {
    case 'X':
        return 1.0f;
    case 'x':
        return 0.8f;
    case 'o':
        return 0.55f;
    case 'g':
        return 0.3f;
    default:
        return 0.0f;
    }
}

} // namespace

// Counts semitones with C4 at 60: (4 + 1) * 12 + 0. The accidental is not wrapped, so "Cb4" is 59
// and "B#3" is 60.
std::optional<int> parsePitch(std::string_view name) {
    // The octave is read separately from the letter so "Cb4" and "B#3" land where a musician expects.
    if (name.empty()) return std::nullopt;
    auto pc = pitchClass(name[0]);
    if (!pc) return std::nullopt;
    int value = *pc;
    std::size_t i = 1;
    if (i < name.size() && (name[i] == '#' || name[i] == 'b')) value += name[i++] == '#' ? 1 : -1;
    int octave = 0;
    const auto* end = name.data() + name.size();
    auto [ptr, ec] = std::from_chars(name.data() + i, end, octave);
    // A name with no octave, such as "C#", is refused, as is anything left over after the number.
    if (i == name.size() || ec != std::errc() || ptr != end || octave < -1 || octave > 9) return std::nullopt;
    return (octave + 1) * 12 + value;
}

std::optional<Chord> parseChord(std::string_view symbol) {
    auto root = readRoot(symbol);
    if (!root) return std::nullopt;
    // What follows the root must match a table name exactly: "Bb7" splits into "Bb" and "7", "Bm7"
    // into "B" and "m7". An empty rest is a major triad.
    const std::string_view quality = symbol.substr(root->second);
    struct Kind {
        std::string_view name;
        std::vector<int> intervals;
    };
    static const std::vector<Kind> kinds = {
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},       {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"sus4", {0, 5, 7}},    {"sus2", {0, 2, 7}},  {"5", {0, 7}},
        {"dim", {0, 3, 6}},      {"add9", {0, 4, 7, 14}}};
    for (const Kind& k : kinds)
        if (k.name == quality) return Chord{root->first, k.intervals};
    return std::nullopt;
}

// Folds every chord tone into the octave from low to low + 11, so successive chords stay in one
// register whatever their root. G major with low 60 starts as 7, 11, 14 and becomes 62, 67, 71,
// with the fifth at the bottom.
std::vector<int> voicing(const Chord& chord, int low) {
    std::vector<int> notes;
    for (int interval : chord.intervals) {
        int p = chord.root + interval;
        while (p < low)
            p += 12;
        while (p >= low + 12)
            p -= 12;
        if (std::find(notes.begin(), notes.end(), p) == notes.end()) notes.push_back(p);
    }
    std::sort(notes.begin(), notes.end());
    return notes;
}

// Reads tokens such as "C4:2", "G4+B4", "-" for a rest and "@0.5" for velocity. Length and
// velocity carry over to later tokens but start afresh on each call. From step 0, "C4:2 E4 -:1
// G4+B4" puts C4 at 0 and E4 at 2, both two steps long, rests at 4, sounds G4 and B4 together at 5
// and returns 6.
double phrase(Song& song, Track& track, double at, std::string_view text, int transpose) {
    double length = 1.0;
    float velocity = 0.8f;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = text.find_first_not_of(" \t\n|", pos);
        if (start == std::string_view::npos) break;
        const std::size_t stop = std::min(text.find_first_of(" \t\n|", start), text.size());
        const std::string_view token = text.substr(start, stop - start);
        pos = stop;

        if (token[0] == '@') {
            auto v = readNumber(token.substr(1));
            if (!v || *v < 0.0 || *v > 1.5)
                report(song, track, "bad velocity", token);
            else
                velocity = static_cast<float>(*v);
            continue;
        }
        const std::size_t colon = token.find(':');
        const std::string_view notes = token.substr(0, colon);
        if (colon != std::string_view::npos) {
            auto len = readNumber(token.substr(colon + 1));
            if (!len || *len <= 0.0) {
                report(song, track, "bad length", token);
                // A bad length drops the whole token: it adds no note, takes no time and leaves
                // the previous length in force.
                continue;
            }
            length = *len;
        }
        if (notes != "-") {
            std::size_t from = 0;
            // Running up to and including the end lets an empty piece, as after the plus in "C4+",
            // reach parsePitch and be reported.
            while (from <= notes.size()) {
                const std::size_t plus = std::min(notes.find('+', from), notes.size());
                auto pitch = parsePitch(notes.substr(from, plus - from));
                if (!pitch)
                    report(song, track, "bad pitch", token);
                else
                    track.notes.push_back(Note{at, length, *pitch + transpose, velocity});
                from = plus + 1;
            }
        }
        at += length;
    }
    return at;
}

// Each character is one step, apart from spaces and bars, which only group the pattern. The gate
// sets how long a note sounds and does not affect the spacing. An unknown character is reported
// but still takes its step.
double hits(Song& song, Track& track, double at, std::string_view pattern, int pitch, double gate) {
    for (char c : pattern) {
        if (c == ' ' || c == '|') continue;
        if (c == '.') {
            at += 1.0;
            continue;
        }
        const float v = hitVelocity(c);
        if (v == 0.0f)
            report(song, track, "bad hit", std::string_view(&c, 1));
        else
            track.notes.push_back(Note{at, gate, pitch, v});
        at += 1.0;
    }
    return at;
}

// Plays a single-voice pattern over one chord, each letter picking a chord tone relative to the
// root. A capital letter is an accent: a quarter louder, capped at 1, so 0.8 becomes 1.0.
double line(Song& song, Track& track, double at, std::string_view chordSymbol, int rootPitchLow,
            std::string_view pattern, float velocity) {
    auto chord = parseChord(chordSymbol);
    if (!chord) {
        report(song, track, "bad chord", chordSymbol);
        // The pattern's steps still count when the chord is unknown, so whatever is chained after
        // it keeps its place.
        return at + static_cast<double>(std::count_if(pattern.begin(), pattern.end(),
                                                      [](char c) { return c != ' ' && c != '|'; }));
    }
    int root = rootPitchLow;
    // Climbs to the first pitch at or above the given low one that has the chord's root: from 40,
    // a G chord starts at 43. The double remainder keeps the comparison right for negative
    // pitches.
    while ((root % 12 + 12) % 12 != chord->root)
        ++root;
    // A chord without the requested tone gives the octave instead, so 's' plays the seventh of a
    // "7" chord but the upper root of a plain triad.
    auto tone = [&](std::size_t k) {
        return k < chord->intervals.size() ? root + chord->intervals[k] : root + 12;
    };
    Note* last = nullptr;
    for (char c : pattern) {
        if (c == ' ' || c == '|') continue;
        const char lower = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        const float v = c == lower ? velocity : std::min(1.0f, velocity * 1.25f);
        int pitch = 0;
        switch (lower) {
        case 'r':
            pitch = root;
            break;
        case 't':
            pitch = tone(1);
            break;
        case 'f':
            // A two-note "5" chord holds its fifth at index 1, so 'f' looks there.
            pitch = chord->intervals.size() > 2 ? tone(2) : tone(1);
            break;
        case 's':
            pitch = tone(3);
            break;
        case 'o':
            pitch = root + 12;
            break;
        case 'l':
            // The chord's third tone an octave down: with the root at 43 and an interval of 7 this
            // is 38.
            pitch = root + (chord->intervals.size() > 2 ? chord->intervals[2] : 7) - 12;
            break;
        case '-':
            // Lengthens the note being held. After a '.' or at the start there is none, and the
            // step is simply silent.
            if (last) last->length += 1.0;
            at += 1.0;
            continue;
        case '.':
            last = nullptr;
            at += 1.0;
            continue;
        default:
            report(song, track, "bad line step", std::string_view(&c, 1));
            at += 1.0;
            continue;
        }
        track.notes.push_back(Note{at, 1.0, pitch, v});
        // Taken again after every push_back, because growth of the vector can move the notes and
        // leave an older pointer dangling.
        last = &track.notes.back();
        at += 1.0;
    }
    return at;
}

// Sounds all chord tones together for the given number of steps. It returns no position, so the
// caller moves on by itself.
void chord(Song& song, Track& track, double at, std::string_view symbol, int low, double steps,
           float velocity) {
    auto c = parseChord(symbol);
    if (!c) {
        report(song, track, "bad chord", symbol);
        return;
    }
    for (int p : voicing(*c, low))
        track.notes.push_back(Note{at, steps, p, velocity});
}

double chordHits(Song& song, Track& track, double at, std::string_view symbol, int low,
                 std::string_view pattern, double gate) {
    auto c = parseChord(symbol);
    if (!c) report(song, track, "bad chord", symbol);
    // With an unknown chord the list is empty, yet the pattern is still walked, so its timing and
    // its own mistakes are handled as usual.
    const std::vector<int> notes = c ? voicing(*c, low) : std::vector<int>{};
    for (char ch : pattern) {
        if (ch == ' ' || ch == '|') continue;
        if (ch != '.') {
            const float v = hitVelocity(ch);
            if (v == 0.0f) report(song, track, "bad hit", std::string_view(&ch, 1));
            for (int p : notes)
                track.notes.push_back(Note{at, gate, p, v});
        }
        at += 1.0;
    }
    return at;
}

} // namespace gb::sfx
