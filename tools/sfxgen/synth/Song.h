// A piece of music as a step sequencer sees it: tracks of notes on a grid of
// steps, each track played by one instrument, with shared echo and reverb.
#pragma once

#include "sfxgen/synth/Buffer.h"
#include "sfxgen/synth/Delay.h"
#include "sfxgen/synth/Instruments.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace gb::sfx {

struct Note {
    double step = 0.0;   // start, in steps from the top of the loop
    double length = 1.0; // held for this many steps
    int pitch = 60;      // MIDI note number, 60 = middle C
    float velocity = 1.0f;
};

struct TrackMix {
    float gain = 1.0f;
    float pan = 0.0f;    // -1 left .. +1 right
    float reverb = 0.0f; // send to the room
    float echo = 0.0f;   // send to the tempo echo
};

struct Track {
    std::string name;
    Instrument instrument;
    TrackMix mix;
    std::vector<Note> notes;
};

struct Song {
    std::string title;
    double bpm = 120.0;
    int stepsPerBeat = 4;
    int beatsPerBar = 4;
    int bars = 16;
    double echoSteps = 3.0; // time between echo repeats
    float echoFeedback = 0.35f;
    float echoDamping = 0.4f;
    ReverbSettings reverb;
    float reverbReturn = 0.35f;
    std::deque<Track> tracks;          // a deque, so a Track& stays valid while more are added
    std::vector<std::string> problems; // notation errors met while composing

    Track& add(std::string name, Instrument instrument, TrackMix mix = {});
    double stepSeconds() const { return 60.0 / bpm / stepsPerBeat; }
    int stepsPerBar() const { return stepsPerBeat * beatsPerBar; }
    double totalSteps() const { return static_cast<double>(stepsPerBar()) * bars; }
    double loopSeconds() const { return totalSteps() * stepSeconds(); }
    std::size_t loopFrames(int rate) const { return framesFor(loopSeconds(), rate); }
};

// Renders exactly one pass of the loop. Whatever rings past the end (held notes, echoes, the
// room) is folded back onto the start, so playing the file on repeat is seamless.
Stereo renderLoop(const Song& song, int rate);

// The finished file: the loop brought to a steady loudness, its rare peaks rounded off by a
// soft limiter (sample by sample, so the seam stays seamless) and the loudest sample at `peak`.
Stereo renderMusic(const Song& song, int rate, float peak = 0.89f);

} // namespace gb::sfx
