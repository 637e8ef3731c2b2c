/*
 * Renders a song into a stereo loop that repeats without a seam. Every note is first played into
 * dry, reverb and echo buses long enough to hold all the tails; one pass over the buses then
 * applies the effects and a high-pass, and the overhang is added back onto the start. Loudness and
 * limiting come after that fold, because the fold relies on the earlier steps being linear.
 */
#include "sfxgen/synth/Song.h"

#include "sfxgen/synth/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gb::sfx {

// The reference points into the deque, so it survives later calls to add but not the Song being
// moved or destroyed elsewhere.
Track& Song::add(std::string name, Instrument instrument, TrackMix mix) {
    return tracks.emplace_back(Track{std::move(name), std::move(instrument), mix, {}});
}

namespace {

double noteStartSeconds(const Song& song, double step) {
    return step * song.stepSeconds();
}

struct Buses {
    Stereo dry;
    Mono reverb;
    Mono echo;
};

void playTrack(const Song& song, const Track& track, std::size_t trackIndex, int rate, Buses& buses) {
    // Equal-power panning: -1 to 1 maps to an angle of 0 to a quarter turn. The factor sqrt(2)
    // makes both gains 1 at the centre; hard left gives 1.41 and 0.
    const float angle =
        static_cast<float>((std::clamp(track.mix.pan, -1.0f, 1.0f) + 1.0f) * std::numbers::pi / 4.0);
    const float toLeft = std::cos(angle) * std::numbers::sqrt2_v<float>;
    const float toRight = std::sin(angle) * std::numbers::sqrt2_v<float>;
    std::uint32_t noteIndex = 0;
    for (const Note& note : track.notes) {
        VoiceRequest request;
        request.hz = midiToHz(note.pitch);
        request.gate = note.length * song.stepSeconds();
        request.velocity = note.velocity;
        // The seed depends on the track's and the note's place in their lists, so renders repeat
        // exactly, but inserting a note or track reseeds those after it.
        request.seed = static_cast<std::uint32_t>(trackIndex * 7919 + ++noteIndex * 104729);
        const Mono voice = renderVoice(track.instrument, request, rate);
        const std::size_t at = framesFor(noteStartSeconds(song, note.step), rate);
        mixInto(buses.dry.left, voice, at, track.mix.gain * toLeft);
        mixInto(buses.dry.right, voice, at, track.mix.gain * toRight);
        // Sends take the voice before panning but after the track gain, so turning a track down
        // lowers its echo and reverb too.
        if (track.mix.reverb > 0.0f) mixInto(buses.reverb, voice, at, track.mix.gain * track.mix.reverb);
        if (track.mix.echo > 0.0f) mixInto(buses.echo, voice, at, track.mix.gain * track.mix.echo);
    }
}

double longestVoiceEnd(const Song& song) {
    // Starting from the loop length keeps the buffers at least one pass long, even for a song
    // without notes.
    double end = song.loopSeconds();
    for (const Track& track : song.tracks) {
        for (const Note& note : track.notes) {
            VoiceRequest request;
            request.hz = midiToHz(note.pitch);
            request.gate = note.length * song.stepSeconds();
            end = std::max(end, noteStartSeconds(song, note.step) + voiceSeconds(track.instrument, request));
        }
    }
    return end;
}

double echoTailSeconds(const Song& song) {
    // Repeats until they have fallen about 80 dB.
    const double repeats = song.echoFeedback > 0.0f ? 80.0 / (-20.0 * std::log10(song.echoFeedback)) : 1.0;
    // Feedback must stay below 1, or the repeats would not die away. At 0.3 each loses about 10.5
    // dB, so 80 dB takes 7.65 repeats, and one more delay covers the first.
    return song.echoSteps * song.stepSeconds() * (repeats + 1.0);
}

} // namespace

Stereo renderLoop(const Song& song, int rate) {
    const std::size_t loop = song.loopFrames(rate);
    // Also protects the modulo in the fold below from a zero divisor.
    if (loop == 0) return {};
    const double tail = echoTailSeconds(song) + Reverb::tailSeconds(song.reverb);
    const std::size_t extended = framesFor(longestVoiceEnd(song) + tail, rate);

    Buses buses{Stereo(extended), Mono(extended, 0.0f), Mono(extended, 0.0f)};
    for (std::size_t i = 0; i < song.tracks.size(); ++i)
        playTrack(song, song.tracks[i], i, rate, buses);

    Echo echo(EchoSettings{song.echoSteps * song.stepSeconds(), song.echoFeedback, song.echoDamping}, rate);
    Reverb room(song.reverb, rate);
    OnePole dcLeft(OnePole::Mode::HighPass, 22.0, rate);
    OnePole dcRight(OnePole::Mode::HighPass, 22.0, rate);
    for (std::size_t i = 0; i < extended; ++i) {
        float echoL = 0.0f;
        float echoR = 0.0f;
        echo.process(buses.echo[i], echoL, echoR);
        float roomL = 0.0f;
        float roomR = 0.0f;
        // Part of the echo feeds the room, so the repeats sit in the same space as the notes; this
        // is why the echo has to run first.
        room.process(buses.reverb[i] + 0.3f * (echoL + echoR), roomL, roomR);
        const float l = buses.dry.left[i] + echoL + song.reverbReturn * roomL;
        const float r = buses.dry.right[i] + echoR + song.reverbReturn * roomR;
        buses.dry.left[i] = dcLeft.process(l);
        buses.dry.right[i] = dcRight.process(r);
    }

    // Everything up to here is linear and time-invariant, so adding the overhang onto the start
    // gives exactly what an endless repeat would sound like at every point of the loop.
    Stereo out(loop);
    for (std::size_t i = 0; i < extended; ++i) {
        out.left[i % loop] += buses.dry.left[i];
        out.right[i % loop] += buses.dry.right[i];
    }
    return out;
}

namespace {

// Above `knee` the level bends over smoothly towards full scale and never reaches it.
float softLimit(float x, float knee) {
    const float a = std::fabs(x);
    if (a <= knee) return x;
    // With a knee of 0.5 an input of 1.0 gives over = 1 and comes out near 0.88. The slope is 1 on
    // both sides of the knee, so the curve has no corner there.
    const float over = (a - knee) / (1.0f - knee);
    return std::copysign(knee + (1.0f - knee) * std::tanh(over), x);
}

} // namespace

Stereo renderMusic(const Song& song, int rate, float peakLevel) {
    constexpr float kLoudness = 0.18f; // about -15 dB RMS
    constexpr float kKnee = 0.5f;
    Stereo loop = renderLoop(song, rate);
    // One level, from the louder side, scales both channels, which keeps the stereo balance. A
    // silent loop returns early to avoid dividing by zero.
    const float level = std::max(rms(loop.left), rms(loop.right));
    if (level <= 0.0f) return loop;
    for (std::vector<float>* side : {&loop.left, &loop.right})
        for (float& s : *side)
            s = softLimit(s * kLoudness / level, kKnee);
    normalise(loop, peakLevel);
    return loop;
}

} // namespace gb::sfx
