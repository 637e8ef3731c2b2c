/*
 * Closes a battle on screen: sets the phase to won or lost, then fills and opens the end dialog
 * that both results share. A win that came with a new hero level shows the level-up dialog first,
 * and closing that one opens the end dialog. The phase and the widgets are in w_, the combat
 * numbers in n_ and the level-up state in rewards_, while the tallies come from the saved profile.
 */
#include "battle/dialogs/BattleDialogs.h"

#include "battle/BattleIdentity.h"
#include "battle/BattleUi.h"
#include "battle/context/CombatNumbers.h"
#include "battle/context/HeroStats.h"
#include "battle/dialogs/StarRating.h"
#include "battle/rewards/BattleRewards.h"
#include "data/GameContent.h"
#include "data/profile/Profile.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/prefs/PrefStore.h"
#include "services/LanguageController.h"
#include "services/ads/MyAdvertisement.h"

namespace gb {
namespace {

void show(const ObjectRef& o, bool on) {
    if (GameObject* g = o.get()) g->setActive(on);
}

void showChild(const ObjectRef& parent, std::size_t i, bool on) {
    if (GameObject* p = parent.get())
        if (GameObject* c = p->child(i)) c->setActive(on);
}

} // namespace

void DialogFields::visitDialogs(Fields& f) {
    f("panelPause", panelPause)("dialogPause", dialogPause)("panelSetting", panelSetting)("dialogSetting",
                                                                                          dialogSetting);
    f("sliderMusic", sliderMusic)("sliderSound", sliderSound)("Loading", Loading);
    f("dialogWinLose", dialogWinLose)("titleLose", titleLose)("txtTitle", txtTitle)("parentStar", parentStar);
    f("btnNext", btnNext)("txtCoininLevel", txtCoininLevel)("txtExpinLevel", txtExpinLevel);
    f("dialogXemVideo", dialogXemVideo);
    f.shown("phase", std::string(phaseName(phase)));
}

void BattleDialogs::ShowDialogWin() {
    // Once: the wave flow and a boss may both call, and a level decided while
    // the hero lies waiting for the revival offer is not won over it.
    if (w_.phase != BattlePhase::Running && w_.phase != BattlePhase::Paused) return;
    // A win can arrive while the game is paused. The pause panels are taken down and the time
    // scale put back to 1, or they would linger behind the end dialog.
    if (w_.phase == BattlePhase::Paused) {
        show(w_.panelPause, false);
        show(w_.dialogPause, false);
        setTimeScale(1);
    }
    // Set before the rest, so that a second call is turned away by the check above.
    w_.phase = BattlePhase::Won;
    PrefStore& prefs = PrefStore::current();
    const int h = battle_.idNV;
    const int L = BattleIdentity::level();
    // Stays 0 when the hero or its stats cannot be found, and the rating is then worked out from
    // no health.
    int hp = 0;
    if (GameObject* hero = battle_.Player.get())
        if (HeroStats* stats = hero->getComponent<HeroStats>()) hp = stats->heroHp();
    // Saved first, because the stars lit further down are read back from the profile.
    profile::saveStars(prefs, h, L, starsFor(hp, n_.Health));
    // The host's full-screen advert; whatever becomes of it, the dialog goes on.
    MyAdvertisement::ShowFullNormal();
    offerNextLevel();
    ui::setText(w_.txtTitle, LanguageController::pick("VICTORY", "CHIẾN THẮNG"));
    if (rewards_.checkUpLevel) {
        show(rewards_.dialogUplv, true);
    } else {
        lightStars(profile::stars(prefs, h, L));
        showEndDialog();
    }
    showTallies();
}

void BattleDialogs::ClickCloseDialogLevel() {
    // Only an open level-up dialog can be closed, so a repeated click neither plays the sound nor
    // opens the end dialog again.
    if (!rewards_.dialogUplv || !rewards_.dialogUplv->activeSelf()) return;
    buttonSound();
    show(rewards_.dialogUplv, false);
    lightStars(3);
    showEndDialog();
}

void BattleDialogs::ShowDialogLose() {
    w_.phase = BattlePhase::Lost;
    showTallies();
    showEndDialog();
    // Comes after the shared dialog is opened: a lost level offers no way on to the next one.
    show(w_.btnNext, false);
    // Child 1 of the dialog is its title. Only a defeat swaps the picture; a win changes just the
    // text.
    if (GameObject* title = w_.dialogWinLose ? w_.dialogWinLose->child(1) : nullptr) {
        ui::setSprite(ObjectRef(title), w_.titleLose);
        ui::setText(w_.txtTitle, LanguageController::pick("DEFEAT", "THẤT BẠI"));
    }
}

void BattleDialogs::showEndDialog() {
    showChild(w_.dialogWinLose, 0, true);
    showChild(w_.dialogWinLose, 1, true);
}

void BattleDialogs::showTallies() {
    const PrefStore& prefs = PrefStore::current();
    ui::setText(w_.txtCoininLevel, std::to_string(profile::coinInLevel(prefs)));
    ui::setText(w_.txtExpinLevel, std::to_string(profile::expInLevel(prefs)));
}

void BattleDialogs::lightStars(int count) {
    // Sets each star on or off, so earlier states do not matter: a count of 2 lights children 0
    // and 1 and hides child 2.
    for (int k = 0; k < 3; ++k)
        showChild(w_.parentStar, static_cast<std::size_t>(k), k < count);
}

void BattleDialogs::offerNextLevel() {
    // After the last level there is nothing to go on to: the dialog offers
    // Replay and Home only.
    const int next = BattleIdentity::level() + 1;
    // Levels count from 0: with 10 in the table, level 8 leads to 9 and shows the button, while
    // level 9 gives 10 and hides it.
    show(w_.btnNext, next >= 0 && next < static_cast<int>(gameContent().dataLevel.data.size()));
}

} // namespace gb
