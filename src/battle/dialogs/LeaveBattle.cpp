#include "battle/dialogs/LeaveBattle.h"

#include "battle/BattleIdentity.h"
#include "battle/dialogs/BattleDialogs.h"
#include "data/GameContent.h"
#include "data/profile/Profile.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"

#include <string>

namespace gb {
namespace {
constexpr int kHomeScene = 1;
constexpr int kBattleScene = 2;
} // namespace

void LeaveBattle::BackToHome() {
    load(kHomeScene);
}

void LeaveBattle::Replay() {
    load(kBattleScene);
}

void LeaveBattle::Next() {
    if (w_.phase == BattlePhase::Leaving) return;
    PrefStore& prefs = PrefStore::current();
    const int L = BattleIdentity::level();
    // Past the last level there is no record to load: home instead.
    if (L + 1 >= static_cast<int>(gameContent().dataLevel.data.size())) {
        BackToHome();
        return;
    }
    // Opens the next level if this one was the highest open (the win has
    // normally done so already), then plays it.
    profile::winLevel(prefs, battle_.idNV, L);
    profile::setLevel(prefs, L + 1);
    load(kBattleScene);
}

void LeaveBattle::load(int scene) {
    if (w_.phase == BattlePhase::Leaving) return;
    buttonSound();
    w_.phase = BattlePhase::Leaving;
    if (GameObject* l = w_.Loading.get()) l->setActive(true);
    setTimeScale(1);
    world().loadScene(std::to_string(scene), true);
}

} // namespace gb
