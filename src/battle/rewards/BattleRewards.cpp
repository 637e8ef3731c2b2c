/*
 * Books what a battle earns and shows it. Experience and levels live in the saved profile, so the
 * bar and the dialog texts are read back from there, while the diamond counts stay in
 * RewardFields. CapNhatDiamond() has to run before tangDiamond() counts pickups, because it
 * assigns the kinds to the slots and sets their counts to zero.
 */
#include "battle/rewards/BattleRewards.h"

#include "battle/BattleIdentity.h"
#include "battle/BattleUi.h"
#include "battle/hud/Hud.h"
#include "data/DataGame.h"
#include "data/GameContent.h"
#include "data/profile/Profile.h"
#include "platform/core/Fields.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"

namespace gb {

void RewardFields::visitRewardState(Fields& f) {
    f("mangIdDiamond", mangIdDiamond)("mangSlDiamond", mangSlDiamond)("checkUpLevel", checkUpLevel);
}

void RewardFields::visitRewardScene(Fields& f) {
    f("itemDrop", itemDrop)("dialogUplv", dialogUplv)("txtLvOld", txtLvOld)("txtLvNew", txtLvNew);
    f("txtStr", txtStr)("txtDef", txtDef)("txtHp", txtHp)("txtMp", txtMp);
}

// Without a DataGame instance nothing is gained and the bar is only redrawn.
void BattleRewards::grantExp(int exp) {
    // TangExp may level the hero up (LevelUp below) before the bar is drawn,
    // so the bar shows what carried over.
    if (DataGame::ins) DataGame::ins->TangExp(exp);
    fillExpBar();
}

void BattleRewards::FillExpEnemy() {
    grantExp(n_.expEnemy);
}

void BattleRewards::FillExpBoss() {
    grantExp(n_.expBoss);
}

void BattleRewards::fillExpBar() {
    const PrefStore& prefs = PrefStore::current();
    hud_.showExp(profile::exp(prefs, battle_.idNV), profile::expMax(prefs, battle_.idNV));
}

void BattleRewards::LevelUp() {
    s_.checkUpLevel = true;
    PrefStore& prefs = PrefStore::current();
    const int h = battle_.idNV;
    // The old level must be written out before raiseHeroLevel() changes it; the level and stats
    // read after that call are the new ones.
    ui::setText(s_.txtLvOld, std::to_string(profile::heroLevel(prefs, h)));
    profile::raiseHeroLevel(prefs, h);
    const int level = profile::heroLevel(prefs, h);
    hud_.showHeroLevel(level);
    ui::setText(s_.txtLvNew, std::to_string(level));
    using profile::Stat;
    ui::setText(s_.txtStr, std::to_string(profile::stat(prefs, h, Stat::Attack)));
    ui::setText(s_.txtHp, std::to_string(profile::stat(prefs, h, Stat::Health)));
    ui::setText(s_.txtDef, std::to_string(profile::stat(prefs, h, Stat::Defence)));
    ui::setText(s_.txtMp, std::to_string(profile::stat(prefs, h, Stat::Mana)));
}

void BattleRewards::Drop(Vec2 pos) {
    if (!s_.itemDrop) return;
    // Loot falls with nearly every death: shown again from a pool, taken away after 5 s.
    if (GameObject* loot = pool::take(s_.itemDrop, {pos, 0}, nullptr)) pool::give(*loot, 5);
}

void BattleRewards::CapNhatDiamond() {
    const content::Level* lv = BattleIdentity::levelRecord();
    if (!lv) return;
    const auto& diamonds = gameContent().dataDiamond.slDiamond;
    // Covers four slots, or fewer when the level lists fewer kinds; slots past the list keep what
    // they held. Both state vectors need an entry for every slot written, as their default size of
    // four provides.
    for (int k = 0; k < 4 && k < static_cast<int>(lv->idDiamondDrop.size()); ++k) {
        const int d = lv->idDiamondDrop[static_cast<std::size_t>(k)];
        s_.mangIdDiamond[static_cast<std::size_t>(k)] = d;
        s_.mangSlDiamond[static_cast<std::size_t>(k)] = 0;
        // A kind outside the diamond table keeps its stored id and zero count; only the icon is
        // left alone.
        if (d < 0 || d >= static_cast<int>(diamonds.size())) continue;
        hud_.setDiamondIcon(k, SpriteRef{diamonds[static_cast<std::size_t>(d)].icon});
    }
}

void BattleRewards::tangDiamond(int id) {
    for (std::size_t k = 0; k < s_.mangIdDiamond.size() && k < s_.mangSlDiamond.size(); ++k) {
        // The loop goes on after a match, so with kinds 2, 5, 2, 7 a pickup of kind 2 raises slots
        // 0 and 2.
        if (s_.mangIdDiamond[k] != id) continue;
        s_.mangSlDiamond[k] += 1;
        hud_.setDiamondCount(static_cast<int>(k), s_.mangSlDiamond[k]);
    }
}

} // namespace gb
