#pragma once
// Audio output: one looping music track and layered one-shot effects.
//
// A window run opens the sound device; a headless run (or a machine where the
// device will not open) uses the silent mode, where every call still works:
// files are checked when loaded and plays are counted, but nothing sounds.
// A file that cannot be loaded is reported once and gives an invalid handle,
// which plays nothing.

#include <filesystem>
#include <memory>
#include <string>

namespace gb {

struct MusicId {
    int index = -1;
    constexpr bool valid() const { return index >= 0; }
    constexpr bool operator==(const MusicId&) const = default;
};

struct SoundId {
    int index = -1;
    constexpr bool valid() const { return index >= 0; }
    constexpr bool operator==(const SoundId&) const = default;
};

struct AudioCounters {
    int musicStarts = 0;
    int soundPlays = 0;
    int failedLoads = 0; // distinct files that could not be loaded
};

class AudioDevice {
public:
    static constexpr int kEffectChannels = 16;

    // Opens the sound device. If it will not open, says why in error and
    // returns a silent device.
    static AudioDevice open(std::string& error);
    static AudioDevice silent();

    AudioDevice(AudioDevice&&) noexcept;
    AudioDevice& operator=(AudioDevice&&) noexcept;
    ~AudioDevice();

    bool isSilent() const;

    // WAV or OGG. Loading the same path again gives the same handle.
    MusicId loadMusic(const std::filesystem::path& path);
    SoundId loadSound(const std::filesystem::path& path);

    // Starts this music from its beginning, looping; replaces any music at once.
    void playMusic(MusicId music);
    void stopMusic();
    MusicId currentMusic() const;
    // Plays an effect once over whatever is already playing.
    void playSound(SoundId sound);
    // Effects still sounding (always 0 when silent).
    int playingSounds() const;

    void setMusicVolume(float volume); // 0..1
    void setSoundVolume(float volume); // 0..1, the whole effects group
    float musicVolume() const;
    float soundVolume() const;
    // Mutes both without forgetting the volumes (the window lost focus).
    void setMuted(bool muted);
    bool muted() const;

    const AudioCounters& counters() const;

    struct Impl;

private:
    explicit AudioDevice(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace gb
