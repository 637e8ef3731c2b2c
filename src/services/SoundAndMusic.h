#pragma once
// The game's one audio player: looping music by index and one-shot effects by
// index. The first instance survives every scene change; later copies remove
// themselves, so music and volumes carry over from screen to screen.

#include "platform/audio/AudioDevice.h"
#include "platform/core/Component.h"

#include <string>
#include <vector>

namespace gb {

class SoundAndMusic : public Component {
    GB_COMPONENT(SoundAndMusic)
public:
    static SoundAndMusic* ins;

    // Clip lists, by index: files under the asset root.
    std::vector<std::string> backGroundMusic;
    std::vector<std::string> sound;
    // The two sources' volumes (0..1).
    float musicVolume = 0.7f;
    float soundVolume = 1.0f;
    int currentMusic = -1;

    SoundAndMusic();
    void fields(Fields& f) override;
    void awake() override;
    void onDestroy() override;

    // Puts music clip i on the music source and starts it from the beginning.
    void SelectBG(int i);
    // Plays effect clip i once, over whatever is playing.
    void SelectSound(int i);
    void SetMusicVolume(float v);
    void SetSoundVolume(float v);

private:
    void loadClips();
    std::vector<MusicId> musicIds_;
    std::vector<SoundId> soundIds_;
    bool loaded_ = false;
};

} // namespace gb
