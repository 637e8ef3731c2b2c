// The instrument sounds the three pieces of music share.
#pragma once

#include "sfxgen/synth/Instruments.h"

namespace gb::sfx::patches {

inline KickPatch kick() {
    return {};
}
// Values are matched to the struct's fields by position, so reordering KickPatch would silently
// change this sound. The sweep from 110 to 50 Hz covers about 1.1 octaves, against 1.7 for the
// default kick.
inline KickPatch softKick() {
    return KickPatch{110.0f, 50.0f, 0.03f, 0.12f, 0.1f, 1.1f};
}
inline SnarePatch snare() {
    return {};
}
inline SnarePatch marchSnare() {
    return SnarePatch{210.0f, 0.04f, 0.11f, 0.35f, 0.9f, 9000.0f};
}
// The attack is left out and takes the struct's default of 0.0005 s; crash sets its own.
inline MetalPatch closedHat() {
    return MetalPatch{0.035f, 8000.0f, 0.35f};
}
inline MetalPatch openHat() {
    return MetalPatch{0.2f, 7000.0f, 0.4f};
}
inline MetalPatch crash() {
    return MetalPatch{0.9f, 4200.0f, 0.5f, 0.001f};
}
inline TomPatch tom() {
    return {};
}
// A ratio of 1.12 starts the note about two semitones sharp, where the default tom's 1.5 starts a
// fifth above.
inline TomPatch timpani() {
    return TomPatch{1.12f, 0.03f, 0.45f, 0.12f, 0.35f};
}
inline ShakerPatch shaker() {
    return {};
}

// The share of the second oscillator stays 0, so the weight comes from the sub-octave. The filter
// envelope can lift the cutoff by 2.2 octaves, from 420 to about 1930 Hz at middle C, and falls
// back quickly to give each note its bite.
inline SynthPatch drivingBass() {
    SynthPatch p;
    p.wave = Wave::Saw;
    p.sub = 0.6f;
    p.amp = {0.003f, 0.12f, 0.75f, 0.04f};
    p.cutoff = 420.0f;
    p.resonance = 1.3f;
    p.keyTrack = 0.3f;
    p.envOctaves = 2.2f;
    p.filterEnv = {0.002f, 0.1f, 0.0f, 0.05f};
    p.drive = 1.4f;
    return p;
}

inline SynthPatch roundBass() {
    SynthPatch p;
    p.wave = Wave::Triangle;
    p.wave2 = Wave::Saw;
    p.mix2 = 0.25f;
    p.amp = {0.006f, 0.35f, 0.65f, 0.12f};
    p.cutoff = 650.0f;
    p.keyTrack = 0.3f;
    p.envOctaves = 1.0f;
    p.filterEnv = {0.003f, 0.15f, 0.0f, 0.1f};
    p.drive = 1.0f;
    return p;
}

// The filter envelope's attack, 0.06 s, outlasts the amplitude's 0.04 s, so the tone goes on
// brightening after the note has reached full level. The bend is over long before the vibrato's
// 0.3 s delay has passed.
inline SynthPatch brass() {
    SynthPatch p;
    p.wave = Wave::Saw;
    p.wave2 = Wave::Saw;
    p.mix2 = 0.5f;
    p.detune = 7.0f;
    p.amp = {0.04f, 0.25f, 0.85f, 0.14f};
    p.cutoff = 800.0f;
    p.resonance = 0.9f;
    p.keyTrack = 0.6f;
    p.envOctaves = 2.0f;
    p.filterEnv = {0.06f, 0.35f, 0.45f, 0.2f};
    p.vibratoDepth = 0.14f;
    p.vibratoRate = 5.2f;
    p.vibratoDelay = 0.3f;
    p.bendFrom = -0.7f;
    p.bendTime = 0.06f;
    p.drive = 1.2f;
    return p;
}

// The detune of 11 cents makes the two saws beat about 2.8 times a second at A4. With envOctaves
// left at 0 the filter envelope has no range to move the cutoff.
inline SynthPatch strings() {
    SynthPatch p;
    p.wave = Wave::Saw;
    p.wave2 = Wave::Saw;
    p.mix2 = 0.5f;
    p.detune = 11.0f;
    p.amp = {0.22f, 0.5f, 0.85f, 0.55f};
    p.cutoff = 1700.0f;
    p.keyTrack = 0.4f;
    p.vibratoDepth = 0.07f;
    p.vibratoRate = 5.6f;
    p.vibratoDelay = 0.2f;
    return p;
}

inline SynthPatch warmPad() {
    SynthPatch p;
    p.wave = Wave::Triangle;
    p.wave2 = Wave::Saw;
    p.mix2 = 0.35f;
    p.detune = 8.0f;
    p.amp = {0.35f, 0.6f, 0.8f, 0.9f};
    p.cutoff = 1100.0f;
    p.keyTrack = 0.3f;
    return p;
}

// The second oscillator is a sine one octave up, which strengthens the second harmonic that a
// triangle lacks.
inline SynthPatch flute() {
    SynthPatch p;
    p.wave = Wave::Triangle;
    p.wave2 = Wave::Sine;
    p.mix2 = 0.35f;
    p.octave2 = 1;
    p.noise = 0.05f;
    p.amp = {0.05f, 0.2f, 0.85f, 0.14f};
    p.cutoff = 3200.0f;
    p.keyTrack = 0.5f;
    p.vibratoDepth = 0.16f;
    p.vibratoRate = 5.0f;
    p.vibratoDelay = 0.22f;
    p.bendFrom = -0.3f;
    p.bendTime = 0.05f;
    return p;
}

inline SynthPatch battleLead() {
    SynthPatch p;
    p.wave = Wave::Square;
    p.pulseWidth = 0.35f;
    p.wave2 = Wave::Saw;
    p.mix2 = 0.4f;
    p.detune = 9.0f;
    p.amp = {0.008f, 0.15f, 0.8f, 0.09f};
    p.cutoff = 2200.0f;
    p.resonance = 1.0f;
    p.keyTrack = 0.4f;
    p.envOctaves = 1.2f;
    p.filterEnv = {0.004f, 0.2f, 0.4f, 0.1f};
    p.vibratoDepth = 0.2f;
    p.vibratoRate = 6.0f;
    p.vibratoDelay = 0.18f;
    p.drive = 1.5f;
    return p;
}

// The widest detune and the strongest drive of the synth patches here. At A3, 14 cents is a beat
// of about 1.8 Hz, too slow to be heard as a separate pitch.
inline SynthPatch powerStab() {
    SynthPatch p;
    p.wave = Wave::Saw;
    p.wave2 = Wave::Saw;
    p.mix2 = 0.5f;
    p.detune = 14.0f;
    p.amp = {0.004f, 0.16f, 0.45f, 0.07f};
    p.cutoff = 1300.0f;
    p.keyTrack = 0.2f;
    p.envOctaves = 1.6f;
    p.filterEnv = {0.002f, 0.14f, 0.15f, 0.08f};
    p.drive = 2.0f;
    return p;
}

// A pulse width of 0.25 leaves out every fourth harmonic, which gives the thin, hollow tone.
inline SynthPatch pulseArp() {
    SynthPatch p;
    p.wave = Wave::Square;
    p.pulseWidth = 0.25f;
    p.amp = {0.002f, 0.08f, 0.3f, 0.05f};
    p.cutoff = 1800.0f;
    p.keyTrack = 0.3f;
    p.envOctaves = 1.5f;
    p.filterEnv = {0.001f, 0.07f, 0.0f, 0.05f};
    return p;
}

inline PluckPatch lute() {
    return PluckPatch{0.45f, 1.6f, 0.14f, 0.2f};
}
inline PluckPatch harp() {
    return PluckPatch{0.65f, 2.4f, 0.5f, 0.12f};
}
inline BellPatch glockenspiel() {
    return BellPatch{3.5f, 1.3f, 0.12f, 0.55f};
}
// The ratio 1.41 is not a whole number, so the partials do not line up as harmonics and the note
// sounds like struck metal.
inline BellPatch townBell() {
    return BellPatch{1.41f, 2.6f, 0.7f, 1.5f};
}

} // namespace gb::sfx::patches
