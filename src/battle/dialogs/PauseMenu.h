#pragma once
// Pause and settings. Pausing stops the fight (time scale 0) under the pause
// dialog, which grows in on real time; resuming lets it run again. The
// settings dialog drops in from above with its two volume sliders, which set
// the music and the effects at once (volumes last while the game runs; they
// are not saved). A lost window focus pauses a running battle by itself.

#include <cstdint>

namespace gb {

struct DialogFields;

class PauseMenu {
public:
    explicit PauseMenu(DialogFields& widgets) : w_(widgets) {}

    void PauseGame();
    void Resume();
    void TurnOnSetting();
    void TurnOffSetting();
    void changeValueMusic();
    void changeValueSound();
    // The window lost the focus.
    void focusLost();
    // The sliders show the volumes playing now (set on another screen, perhaps).
    void showVolumes();

    // Where the settings dialog waits, in canvas-world units: 500 canvas
    // pixels above its place, out of sight.
    static constexpr float kSettingAwayY = 5;

private:
    // One pause or resume a frame: a key both the battle and the dialog hear
    // (Esc pauses the fight and backs out of a dialog) toggles once.
    bool changedThisFrame() const;
    void markChanged();

    DialogFields& w_;
    std::int64_t changedFrame_ = -1;
};

} // namespace gb
