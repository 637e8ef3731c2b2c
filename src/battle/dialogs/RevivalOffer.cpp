#include "battle/dialogs/RevivalOffer.h"

#include "battle/BattleIdentity.h"
#include "battle/context/CombatNumbers.h"
#include "battle/dialogs/BattleDialogs.h"
#include "battle/hud/Hud.h"
#include "data/DataGame.h"
#include "data/profile/Profile.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/prefs/PrefStore.h"

namespace gb {
namespace {

void show(const ObjectRef& o, bool on) {
    if (GameObject* g = o.get()) g->setActive(on);
}

// Shows a rewarded video when one is ready; its reward comes back through
// onVideoReward.
bool showRewardedVideo() {
    MobileRewardAd* ads = MobileRewardAd::instance;
    return ads && ads->isReady() && ads->show();
}

} // namespace

void RevivalOffer::ShowVideoRivival() {
    // A hero that fell behind the win dialog stays down; nothing is offered over the win.
    if (w_.phase != BattlePhase::Running) return;
    w_.phase = BattlePhase::OfferingRevival;
    setTimeScale(0);
    show(w_.dialogXemVideo, true);
}

void RevivalOffer::ButtonWatch() {
    if (w_.phase != BattlePhase::OfferingRevival) return;
    profile::setVideoPurpose(PrefStore::current(), profile::VideoPurpose::Revival);
    if (showRewardedVideo()) return;
    if (!DataGame::ins) return;
    Vec2 at{};
    if (const GameObject* d = w_.dialogXemVideo.get()) at = {d->position().x, d->position().y};
    DataGame::ins->HienThongBaolose("Please try again later. Good Luck!",
                                    "Mời bạn thử lại lần khác, chúc bạn may mắn!", at);
}

void RevivalOffer::CLoseVideoRivival() {
    if (w_.phase != BattlePhase::OfferingRevival) return;
    show(w_.dialogXemVideo, false);
    // The battle stays stopped behind the loss dialog until the player leaves it.
    end_.ShowDialogLose();
}

void RevivalOffer::Revival() {
    if (w_.phase != BattlePhase::OfferingRevival) {
        logLine("GameManager: a revival arrived with no revival offer open; nothing changes");
        return;
    }
    w_.phase = BattlePhase::Running;
    setTimeScale(1);
    show(w_.dialogXemVideo, false);
    hud_.showHealth(n_.Health, n_.Health);
    n_.Mana = n_.manaGoc;
    hud_.showMana(n_.manaGoc, n_.manaGoc);
    if (GameObject* hero = battle_.Player.get()) hero->sendMessage("Revival");
}

} // namespace gb
