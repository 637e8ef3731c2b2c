#include "battle/rewards/BattleRewards.h"

#include "battle/BattleIdentity.h"
#include "battle/hud/Hud.h"
#include "data/GameContent.h"
#include "data/profile/Profile.h"
#include "platform/core/Fields.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"

namespace gb {

void RewardFields::visitRewardState(Fields& f) {
    f("mangIdDiamond", mangIdDiamond)("mangSlDiamond", mangSlDiamond)("checkUpLevel", checkUpLevel);
}

void RewardFields::visitRewardScene(Fields& f) {
    f("itemDrop", itemDrop);
}

void BattleRewards::FillExpEnemy() {
    // Kills grant experience with the loot rules; the bar already follows the saved values.
    fillExpBar();
}

void BattleRewards::FillExpBoss() {
    FillExpEnemy();
}

void BattleRewards::fillExpBar() {
    const PrefStore& prefs = PrefStore::current();
    hud_.showExp(profile::exp(prefs, battle_.idNV), profile::expMax(prefs, battle_.idNV));
}

void BattleRewards::LevelUp() {
    s_.checkUpLevel = true;
    PrefStore& prefs = PrefStore::current();
    profile::raiseHeroLevel(prefs, battle_.idNV);
    hud_.showHeroLevel(profile::heroLevel(prefs, battle_.idNV));
}

void BattleRewards::Drop(Vec2 pos) {
    if (!s_.itemDrop) return;
    if (GameObject* loot = instantiate(s_.itemDrop, {pos, 0}, nullptr)) world().destroy(loot, 5);
}

void BattleRewards::CapNhatDiamond() {
    const content::Level* lv = BattleIdentity::levelRecord();
    if (!lv) return;
    const auto& diamonds = gameContent().dataDiamond.slDiamond;
    for (int k = 0; k < 4 && k < static_cast<int>(lv->idDiamondDrop.size()); ++k) {
        const int d = lv->idDiamondDrop[static_cast<std::size_t>(k)];
        s_.mangIdDiamond[static_cast<std::size_t>(k)] = d;
        s_.mangSlDiamond[static_cast<std::size_t>(k)] = 0;
        if (d < 0 || d >= static_cast<int>(diamonds.size())) continue;
        hud_.setDiamondIcon(k, SpriteRef{diamonds[static_cast<std::size_t>(d)].icon});
    }
}

} // namespace gb
