/*
 * Switches the battle between Running and Paused and brings the settings dialog in and out. Pause
 * and resume check the shared phase and the frame of the last switch, then set phase, time scale
 * and dimming panel at once; only the dialog's own motion is spread over time. The settings calls
 * touch neither phase nor time scale, so closing settings leaves a paused battle paused. A widget
 * the scene lacks is skipped, and the state still changes.
 */
#include "battle/dialogs/PauseMenu.h"

#include "battle/dialogs/BattleDialogs.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Slider.h"
#include "services/SoundAndMusic.h"

namespace gb {
namespace {

void show(const ObjectRef& o, bool on) {
    if (GameObject* g = o.get()) g->setActive(on);
}

// A new motion of a dialog replaces the one under way, so a quick resume and
// pause cannot let the older one hide the dialog afterwards.
void stopMotions(GameObject& o) {
    if (TweenSystem* t = TweenSystem::of(o.world())) t->killAllOf(o);
}

Slider* sliderOf(const ObjectRef& o) {
    return o ? o->getComponent<Slider>() : nullptr;
}

} // namespace

bool PauseMenu::changedThisFrame() const {
    return changedFrame_ == gameTime().frameCount;
}

void PauseMenu::markChanged() {
    changedFrame_ = gameTime().frameCount;
}

void PauseMenu::PauseGame() {
    // Checked before anything changes: a won, lost or leaving battle keeps its phase, and a resume
    // earlier in this frame is not undone by the same key.
    if (w_.phase != BattlePhase::Running || changedThisFrame()) return;
    markChanged();
    buttonSound();
    w_.phase = BattlePhase::Paused;
    setTimeScale(0);
    show(w_.panelPause, true);
    GameObject* dialog = w_.dialogPause.get();
    if (!dialog) return;
    dialog->setActive(true);
    stopMotions(*dialog);
    // Needs real time: at time scale 0 a tween on game time would never grow.
    tween::scaleTo(*dialog, {1, 1, 1}, 0.3f).realtime();
}

void PauseMenu::Resume() {
    if (w_.phase != BattlePhase::Paused || changedThisFrame()) return;
    markChanged();
    buttonSound();
    w_.phase = BattlePhase::Running;
    setTimeScale(1);
    show(w_.panelPause, false);
    GameObject* dialog = w_.dialogPause.get();
    if (!dialog) return;
    stopMotions(*dialog);
    // The callback runs later, so it looks the dialog up again instead of holding a pointer that
    // may have gone stale.
    ObjectRef ref(dialog);
    tween::scaleTo(*dialog, {0, 0, 1}, 0.2f).realtime().onComplete([ref] {
        if (GameObject* d = ref.get()) d->setActive(false);
    });
}

void PauseMenu::TurnOnSetting() {
    buttonSound();
    showVolumes();
    show(w_.panelSetting, true);
    GameObject* dialog = w_.dialogSetting.get();
    if (!dialog) return;
    dialog->setActive(true);
    stopMotions(*dialog);
    tween::moveLocalY(*dialog, 0, 1).ease(Ease::OutBounce).realtime();
}

void PauseMenu::TurnOffSetting() {
    buttonSound();
    show(w_.panelSetting, false);
    GameObject* dialog = w_.dialogSetting.get();
    if (!dialog) return;
    stopMotions(*dialog);
    // Put away out of sight, then hidden, so that nothing reaches it there.
    ObjectRef ref(dialog);
    tween::moveLocalY(*dialog, kSettingAwayY, 0.5f).realtime().onComplete([ref] {
        if (GameObject* d = ref.get()) d->setActive(false);
    });
}

void PauseMenu::changeValueMusic() {
    if (const Slider* s = sliderOf(w_.sliderMusic); s && SoundAndMusic::ins)
        SoundAndMusic::ins->SetMusicVolume(s->value());
}

void PauseMenu::changeValueSound() {
    if (const Slider* s = sliderOf(w_.sliderSound); s && SoundAndMusic::ins)
        SoundAndMusic::ins->SetSoundVolume(s->value());
}

void PauseMenu::focusLost() {
    if (w_.phase == BattlePhase::Running) PauseGame();
}

void PauseMenu::showVolumes() {
    if (!SoundAndMusic::ins) return;
    // Set without notifying, so that showing a volume is not reported as if the player had dragged
    // the slider.
    if (Slider* s = sliderOf(w_.sliderMusic)) s->setValueWithoutNotify(SoundAndMusic::ins->musicVolume);
    if (Slider* s = sliderOf(w_.sliderSound)) s->setValueWithoutNotify(SoundAndMusic::ins->soundVolume);
}

} // namespace gb
