/*
 * Wraps SDL_mixer behind one Impl that holds the loaded tracks and effects, the volumes and the
 * counters. A load puts an entry in a vector and hands out its index as the handle; entries are
 * not removed before the device goes, so a handle keeps its meaning for that long. Play calls
 * check the index, count the play and then stop short if mixerOpen is false, which is how silent
 * mode shares the same path. Volume and mute changes go through applyVolumes, which pushes the
 * stored settings to the mixer.
 */
#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace gb {

namespace {

struct FreeMusic {
    void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
};
struct FreeChunk {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};

// NaN becomes 0 here because clamp would let it through, and rounding it to an integer gives no
// dependable result.
float unitVolume(float v) {
    return std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f);
}
// SDL_mixer volumes run from 0 to 128, so 0.5 gives 64.
int mixVolume(float v) {
    return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}

// Without a device nothing is decoded; a file counts as loadable when it
// reads and is a WAV SDL can parse or an Ogg stream.
bool checkFile(const std::filesystem::path& path, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    std::array<char, 12> head{};
    if (!in || !in.read(head.data(), head.size())) {
        why = "cannot read the file";
        return false;
    }
    // A WAV has RIFF at byte 0 and WAVE at byte 8, with a size in between that is not compared,
    // hence the 12 bytes read; a shorter file is refused above. An Ogg file passes on its
    // four-byte signature alone.
    const std::string_view h(head.data(), head.size());
    if (h.substr(0, 4) == "OggS") return true;
    if (h.substr(0, 4) == "RIFF" && h.substr(8, 4) == "WAVE") {
        SDL_AudioSpec format;
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        if (!SDL_LoadWAV(path.string().c_str(), &format, &buffer, &length)) {
            why = SDL_GetError();
            return false;
        }
        SDL_FreeWAV(buffer);
        return true;
    }
    why = "not a WAV or OGG file";
    return false;
}

} // namespace

struct AudioDevice::Impl {
    bool silent = true;
    bool mixerOpen = false;
    bool audioStarted = false;
    struct Music {
        std::string path;
        std::unique_ptr<Mix_Music, FreeMusic> music;
    };
    struct Sound {
        std::string path;
        std::unique_ptr<Mix_Chunk, FreeChunk> chunk;
    };
    std::vector<Music> music;
    std::vector<Sound> sounds;
    // Paths that failed, shared by music and effects. A path in here gets an invalid handle at
    // once, without touching the disk again.
    std::set<std::string> failed;
    MusicId current;
    float musicVolume = 1, soundVolume = 1;
    bool muted = false;
    AudioCounters counters;

    // Order matters: playback stops first, then music and chunks are freed while the mixer is
    // still open, then the mixer closes and last the audio subsystem. The two flags are separate
    // because the subsystem may have started when the mixer did not open.
    ~Impl() {
        if (mixerOpen) {
            Mix_HaltChannel(-1);
            Mix_HaltMusic();
        }
        music.clear();
        sounds.clear();
        if (mixerOpen) {
            Mix_CloseAudio();
            Mix_Quit();
        }
        if (audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void reportFailure(const std::string& path, const std::string& why) {
        if (!failed.insert(path).second) return;
        ++counters.failedLoads;
        std::fprintf(stderr, "gatebreak: cannot load sound %s: %s\n", path.c_str(), why.c_str());
    }

    void applyVolumes() {
        if (!mixerOpen) return;
        Mix_VolumeMusic(muted ? 0 : mixVolume(musicVolume));
        Mix_Volume(-1, muted ? 0 : mixVolume(soundVolume));
    }
};

// These are defined here and not in the header because unique_ptr needs the complete Impl to
// destroy it.
AudioDevice::AudioDevice(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
AudioDevice::AudioDevice(AudioDevice&&) noexcept = default;
AudioDevice& AudioDevice::operator=(AudioDevice&&) noexcept = default;
AudioDevice::~AudioDevice() = default;

AudioDevice AudioDevice::silent() {
    return AudioDevice(std::make_unique<Impl>());
}

AudioDevice AudioDevice::open(std::string& error) {
    auto impl = std::make_unique<Impl>();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no sound: ") + SDL_GetError();
        return AudioDevice(std::move(impl));
    }
    impl->audioStarted = true;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = std::string("no sound: ") + Mix_GetError();
        Mix_Quit();
        return AudioDevice(std::move(impl));
    }
    impl->mixerOpen = true;
    impl->silent = false;
    // Channels come first, since applyVolumes sets the volume just of channels that exist by then.
    Mix_AllocateChannels(kEffectChannels);
    impl->applyVolumes();
    return AudioDevice(std::move(impl));
}

bool AudioDevice::isSilent() const {
    return impl_->silent;
}

MusicId AudioDevice::loadMusic(const std::filesystem::path& path) {
    const std::string key = path.string();
    for (std::size_t i = 0; i < impl_->music.size(); ++i)
        if (impl_->music[i].path == key) return MusicId{static_cast<int>(i)};
    if (impl_->failed.contains(key)) return {};
    Impl::Music entry{key, nullptr};
    std::string why;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        why = "no such file";
    } else if (impl_->mixerOpen) {
        entry.music.reset(Mix_LoadMUS(key.c_str()));
        if (!entry.music) why = Mix_GetError();
    } else if (!checkFile(path, why)) {
        // An empty why means success further down, so a failure that came without text is given
        // one.
        why = why.empty() ? "unreadable" : why;
    }
    if (!why.empty()) {
        impl_->reportFailure(key, why);
        return {};
    }
    impl_->music.push_back(std::move(entry));
    return MusicId{static_cast<int>(impl_->music.size() - 1)};
}

// Works as loadMusic does, on its own list: index 0 here and index 0 there are unrelated entries.
SoundId AudioDevice::loadSound(const std::filesystem::path& path) {
    const std::string key = path.string();
    for (std::size_t i = 0; i < impl_->sounds.size(); ++i)
        if (impl_->sounds[i].path == key) return SoundId{static_cast<int>(i)};
    if (impl_->failed.contains(key)) return {};
    Impl::Sound entry{key, nullptr};
    std::string why;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        why = "no such file";
    } else if (impl_->mixerOpen) {
        entry.chunk.reset(Mix_LoadWAV(key.c_str()));
        if (!entry.chunk) why = Mix_GetError();
    } else if (!checkFile(path, why)) {
        why = why.empty() ? "unreadable" : why;
    }
    if (!why.empty()) {
        impl_->reportFailure(key, why);
        return {};
    }
    impl_->sounds.push_back(std::move(entry));
    return SoundId{static_cast<int>(impl_->sounds.size() - 1)};
}

// The track becomes current and is counted even in silent mode, so callers see the same state with
// or without a device. A loop count of -1 repeats it until halted.
void AudioDevice::playMusic(MusicId id) {
    if (!id.valid() || id.index >= static_cast<int>(impl_->music.size())) return;
    impl_->current = id;
    ++impl_->counters.musicStarts;
    if (!impl_->mixerOpen) return;
    Mix_HaltMusic();
    Mix_PlayMusic(impl_->music[static_cast<std::size_t>(id.index)].music.get(), -1);
    impl_->applyVolumes();
}

void AudioDevice::stopMusic() {
    impl_->current = {};
    if (impl_->mixerOpen) Mix_HaltMusic();
}

MusicId AudioDevice::currentMusic() const {
    return impl_->current;
}

void AudioDevice::playSound(SoundId id) {
    if (!id.valid() || id.index >= static_cast<int>(impl_->sounds.size())) return;
    ++impl_->counters.soundPlays;
    if (!impl_->mixerOpen) return;
    Mix_Chunk* chunk = impl_->sounds[static_cast<std::size_t>(id.index)].chunk.get();
    // Channel -1 asks for the first free one, and the call returns -1 when none is left.
    if (Mix_PlayChannel(-1, chunk, 0) >= 0) return;
    // Every channel busy: the oldest effect gives way to the new one.
    const int oldest = Mix_GroupOldest(-1);
    if (oldest < 0) return;
    Mix_HaltChannel(oldest);
    Mix_PlayChannel(oldest, chunk, 0);
}

int AudioDevice::playingSounds() const {
    return impl_->mixerOpen ? Mix_Playing(-1) : 0;
}

void AudioDevice::setMusicVolume(float v) {
    impl_->musicVolume = unitVolume(v);
    impl_->applyVolumes();
}

void AudioDevice::setSoundVolume(float v) {
    impl_->soundVolume = unitVolume(v);
    impl_->applyVolumes();
}

float AudioDevice::musicVolume() const {
    return impl_->musicVolume;
}
float AudioDevice::soundVolume() const {
    return impl_->soundVolume;
}

// A muted track keeps running at volume 0 and is not paused, so it comes back further along.
void AudioDevice::setMuted(bool m) {
    impl_->muted = m;
    impl_->applyVolumes();
}

bool AudioDevice::muted() const {
    return impl_->muted;
}
const AudioCounters& AudioDevice::counters() const {
    return impl_->counters;
}

} // namespace gb
