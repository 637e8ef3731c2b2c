/*
 * Plays music and effects by index through the shared audio device, with one instance reachable
 * through ins. Clip names and volumes come in as fields, awake sends the volumes to the device,
 * and the clips load on the first selection. Volume messages and direct calls end in the same
 * setters, which clamp before they store and forward.
 */
#include "services/SoundAndMusic.h"

#include "platform/core/Assets.h"
#include "platform/core/Fields.h"
#include "platform/core/World.h"
#include "services/Audio.h"

#include <algorithm>

namespace gb {

SoundAndMusic* SoundAndMusic::ins = nullptr;

SoundAndMusic::SoundAndMusic() {
    // Sliders reach the volumes by message.
    onMessage("SetMusicVolume", [this](const MessageArg& a) {
        // A message that carries anything but a float leaves the volume as it is.
        if (auto* f = std::get_if<float>(&a)) SetMusicVolume(*f);
    });
    onMessage("SetSoundVolume", [this](const MessageArg& a) {
        if (auto* f = std::get_if<float>(&a)) SetSoundVolume(*f);
    });
    onMessage("SelectSound", [this](const MessageArg& a) { SelectSound(argInt(a)); });
}

void SoundAndMusic::fields(Fields& f) {
    f("backGroundMusic", backGroundMusic)("sound", sound)("musicVolume", musicVolume)("soundVolume",
                                                                                      soundVolume);
    f.shown("currentMusic", currentMusic);
}

void SoundAndMusic::awake() {
    // A duplicate leaves before the device calls below, so its own volume fields do not replace
    // the ones in use.
    if (ins && ins != this && !ins->destroyed()) {
        world().destroy(&gameObject());
        return;
    }
    ins = this;
    // Kept across scene loads; only a top-level object can be.
    if (gameObject().parent()) gameObject().setParent(nullptr);
    gameObject().setKeepAlive(true);
    audioDevice().setMusicVolume(musicVolume);
    audioDevice().setSoundVolume(soundVolume);
}

void SoundAndMusic::onDestroy() {
    if (ins == this) ins = nullptr;
}

// Runs its body once; names added to the lists afterwards are not loaded. Each name gets an entry
// even without an asset catalogue, so index i means the same clip in the name list and the id
// list.
void SoundAndMusic::loadClips() {
    if (loaded_) return;
    loaded_ = true;
    auto& dev = audioDevice();
    const bool haveAssets = AssetCatalog::hasCurrent();
    for (const auto& m : backGroundMusic)
        musicIds_.push_back(haveAssets ? dev.loadMusic(AssetCatalog::current().path(m)) : MusicId{});
    for (const auto& s : sound)
        soundIds_.push_back(haveAssets ? dev.loadSound(AssetCatalog::current().path(s)) : SoundId{});
}

void SoundAndMusic::SelectBG(int i) {
    loadClips();
    if (i < 0 || i >= static_cast<int>(musicIds_.size())) return; // no such clip: ignored
    // Set after the range check, so a bad index changes neither this value nor the music that is
    // playing.
    currentMusic = i;
    audioDevice().playMusic(musicIds_[static_cast<std::size_t>(i)]);
}

void SoundAndMusic::SelectSound(int i) {
    loadClips();
    if (i < 0 || i >= static_cast<int>(soundIds_.size())) return;
    audioDevice().playSound(soundIds_[static_cast<std::size_t>(i)]);
}

void SoundAndMusic::SetMusicVolume(float v) {
    // A request for 1.4 is stored as 1 and one for -0.2 as 0, so the field matches what the device
    // is given.
    musicVolume = std::clamp(v, 0.f, 1.f);
    audioDevice().setMusicVolume(musicVolume);
}

void SoundAndMusic::SetSoundVolume(float v) {
    soundVolume = std::clamp(v, 0.f, 1.f);
    audioDevice().setSoundVolume(soundVolume);
}

} // namespace gb
