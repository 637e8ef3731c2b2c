#pragma once
// What a battle pays out: the experience of kills, saved at once, with the
// bar following it; the hero's level-up during the battle (saved at once,
// its dialog waiting for the win); the loot dropped where monsters fall;
// and the diamond panel of the four kinds this level can drop, counting
// those picked up.

#include "battle/context/CombatNumbers.h"
#include "platform/core/AssetRefs.h"
#include "platform/core/Math.h"
#include "platform/core/ObjectRef.h"

#include <vector>

namespace gb {

class Fields;
class Hud;
struct BattleIdentity;

struct RewardFields {
    bool checkUpLevel = false;                               // the hero gained a level in this battle
    std::vector<int> mangIdDiamond = std::vector<int>(4, 0); // diamond kind of each panel slot
    std::vector<int> mangSlDiamond = std::vector<int>(4, 0); // ... and how many were picked up
    TemplateRef itemDrop;                                    // the loot object
    // The level-up dialog, hidden until the level is won, and its texts:
    // the level before and after, and the saved base stats after it.
    ObjectRef dialogUplv;
    ObjectRef txtLvOld, txtLvNew;
    ObjectRef txtStr, txtDef, txtHp, txtMp;

    void visitRewardState(Fields& f);
    void visitRewardScene(Fields& f);
};

class BattleRewards {
public:
    BattleRewards(RewardFields& state, const CombatNumbers& numbers, const BattleIdentity& battle, Hud& hud)
        : s_(state), n_(numbers), battle_(battle), hud_(hud) {}

    void FillExpEnemy();
    void FillExpBoss();
    // A level-up saved by TangExp: the hero level rises and the dialog's
    // texts show it; the dialog itself waits for the win.
    void LevelUp();
    // One loot object at a point, removed 5 s of game time later.
    void Drop(Vec2 pos);
    // The diamond panel of the level being played.
    void CapNhatDiamond();
    // One diamond of kind id picked up: every slot of that kind counts it.
    void tangDiamond(int id);
    // The experience bar at the saved experience.
    void fillExpBar();

private:
    void grantExp(int exp);

    RewardFields& s_;
    const CombatNumbers& n_;
    const BattleIdentity& battle_;
    Hud& hud_;
};

} // namespace gb
