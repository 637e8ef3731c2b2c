// The instruments of the music: one patch type per kind of voice. A patch is plain
// data; renderVoice plays one note of it into a fresh buffer that starts and ends at rest.
#pragma once

#include "sfxgen/synth/Buffer.h"
#include "sfxgen/synth/Envelope.h"
#include "sfxgen/synth/Filter.h"
#include "sfxgen/synth/Oscillator.h"

#include <cstdint>
#include <variant>

namespace gb::sfx {

// Two oscillators, a sub-octave, noise, a resonant filter with its own envelope, vibrato and
// a bend into the note: basses, leads, brass, strings and pads.
struct SynthPatch {
    Wave wave = Wave::Saw;
    Wave wave2 = Wave::Saw;
    float mix2 = 0.0f;   // share of the second oscillator
    float detune = 0.0f; // second oscillator, in cents
    int octave2 = 0;     // second oscillator, in octaves
    float pulseWidth = 0.5f;
    float sub = 0.0f;   // square one octave down
    float noise = 0.0f; // breath or grit
    Adsr amp;
    Biquad::Mode filter = Biquad::Mode::LowPass;
    float cutoff = 2000.0f; // at middle C; follows the key by `keyTrack`
    float resonance = 0.707f;
    float keyTrack = 0.5f;
    float envOctaves = 0.0f; // how far the filter envelope opens the cutoff
    Adsr filterEnv;
    float vibratoDepth = 0.0f; // semitones
    float vibratoRate = 5.0f;
    float vibratoDelay = 0.25f;
    float bendFrom = 0.0f; // semitones away at the start of the note
    float bendTime = 0.04f;
    float drive = 0.0f; // soft saturation, 0 for none
};

// Bass drum: a sine that falls in pitch, with a click on top.
struct KickPatch {
    float startHz = 150.0f;
    float endHz = 47.0f;
    float pitchDecay = 0.045f;
    float decay = 0.15f;
    float click = 0.35f;
    float drive = 1.6f;
};

// Snare: a short tone body and a longer band of noise.
struct SnarePatch {
    float toneHz = 185.0f;
    float toneDecay = 0.06f;
    float noiseDecay = 0.14f;
    float tone = 0.5f;
    float noise = 0.8f;
    float brightness = 7000.0f;
};

// Hi-hat and cymbals: high noise with a metallic cluster of square waves.
struct MetalPatch {
    float decay = 0.045f;
    float cutoff = 7500.0f;
    float metal = 0.4f;
    float attack = 0.0005f;
};

// Toms and timpani: a pitched sine that settles from above onto the note.
struct TomPatch {
    float bendRatio = 1.5f;
    float bendTime = 0.06f;
    float decay = 0.3f;
    float noise = 0.15f;
    float overtone = 0.2f; // the drum head's second mode
};

// Shaker and soft hand percussion: band-passed noise with a rounded attack.
struct ShakerPatch {
    float attack = 0.012f;
    float decay = 0.05f;
    float centre = 6500.0f;
    float width = 1.2f; // band-pass Q
};

// A plucked string (lute, harp, guitar) from a tuned, damped delay loop.
struct PluckPatch {
    float brightness = 0.55f; // 0 soft thumb, 1 bright pick
    float decay = 1.6f;       // seconds to fall 60 dB at middle C
    float release = 0.12f;    // damping after the gate
    float position = 0.18f;   // where along the string it is plucked
};

// Bells and glockenspiel: two-operator frequency modulation with a fading index.
struct BellPatch {
    float ratio = 3.5f;
    float index = 2.0f;
    float indexDecay = 0.35f;
    float decay = 1.0f;
};

using Instrument =
    std::variant<SynthPatch, KickPatch, SnarePatch, MetalPatch, TomPatch, ShakerPatch, PluckPatch, BellPatch>;

struct VoiceRequest {
    double hz = 261.63;
    double gate = 0.25; // seconds the note is held
    float velocity = 1.0f;
    std::uint32_t seed = 1;
};

// Length in seconds of the whole voice, tail included.
double voiceSeconds(const Instrument& instrument, const VoiceRequest& note);
Mono renderVoice(const Instrument& instrument, const VoiceRequest& note, int rate);

} // namespace gb::sfx
