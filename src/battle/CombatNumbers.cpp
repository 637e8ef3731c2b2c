/*
 * Works out a battle's numbers from the saved hero, the equipped weapon and the content tables.
 * computeSkillOdds must run first on the same CombatNumbers, because computeCombatNumbers reads
 * odds 2, 9 and 10 from it. Percentages use whole-number division, which drops the fraction.
 */
#include "battle/CombatNumbers.h"

#include "data/content/SkillTree.h"
#include "platform/core/Rounding.h"
#include "platform/prefs/PrefStore.h"

#include <cmath>
#include <string>

namespace gb {
namespace {

std::string key(const char* prefix, int h) {
    return prefix + std::to_string(h);
}
// Row 3 of hero 0 gives "levelchar0skill3" for the row's level and "char0skill3" for the skill
// chosen in it.
std::string rowKey(const char* prefix, int h, int r) {
    return prefix + std::to_string(h) + "skill" + std::to_string(r);
}

// A bonus array read at the weapon's level; content keeps every index in range.
int at(const std::vector<int>& v, int k) {
    // An index outside the array adds no bonus.
    return k >= 0 && k < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(k)] : 0;
}

} // namespace

// Levels belong to rows, so skills in one row gain alike: at row level 4, a skill of 10 percent
// gets 10 + 3 * 4 = 22.
void computeSkillOdds(const PrefStore& prefs, const content::ContentTables& tables, int h,
                      CombatNumbers& out) {
    const auto& skills = tables.dataSkill.SLNhanVat.at(static_cast<std::size_t>(h)).slSKill;
    for (int s = 0; s < 15 && s < static_cast<int>(skills.size()); ++s) {
        const int row = content::rowOfSkill(s);
        const int lv = prefs.getInt(rowKey("levelchar", h, row));
        out.XacSuatSkill[s] = skills[static_cast<std::size_t>(s)].percent + 3 * lv;
    }
}

// A hero or weapon outside the tables makes at() throw. The skills are read by plain index up to
// 14, so the hero needs at least 15 of them.
void computeCombatNumbers(const PrefStore& prefs, const content::ContentTables& tables, int h, int L,
                          CombatNumbers& n) {
    auto lv = [&](int r) { return prefs.getInt(rowKey("levelchar", h, r)); };
    auto choice = [&](int r) { return prefs.getInt(rowKey("char", h, r)); };
    const auto& skill = tables.dataSkill.SLNhanVat.at(static_cast<std::size_t>(h)).slSKill;

    // Weapon at its level k.
    const int w = prefs.getInt(key("equipwphero", h));
    const int k = prefs.getInt("char" + std::to_string(h) + "unlockwp" + std::to_string(w));
    const auto& W =
        tables.dataWeapon.slNhanVat.at(static_cast<std::size_t>(h)).slVuKhi.at(static_cast<std::size_t>(w));
    n.Health = prefs.getInt(key("hp", h)) + at(W.hp, k);
    n.Defence = prefs.getInt(key("def", h)) + at(W.def, k);
    n.Mana = n.manaGoc = prefs.getInt(key("mp", h)) + at(W.mana, k);

    // Row 6: defence or health.
    if (choice(6) == 9) n.Defence += n.Defence * n.XacSuatSkill[9] / 100;
    // The weapon's bonus is already in the sum: 250 health with odds of 15 gains 37 and becomes
    // 287.
    if (choice(6) == 10) n.Health += n.Health * n.XacSuatSkill[10] / 100;

    // Attack, raised by skill 0.
    n.Damage = prefs.getInt(key("str", h)) + at(W.str, k);
    // With 200 attack, a 10 percent skill and row level 2, the raise is 16 percent, giving 232.
    n.Damage += n.Damage * (skill[0].percent + 3 * lv(0)) / 100;

    // Starts from the raised Damage, so it must follow the attack step. Skills 1, 8 and 14 take
    // their levels from rows 1, 5 and 8.
    n.dameSkill1 = n.Damage + skill[1].damage + 10 * lv(1);
    n.dameSkill2 = n.Damage + skill[8].damage + 10 * lv(5);
    n.dameSkill3 = n.Damage + skill[14].damage + 10 * lv(8);
    // Each row level takes one off the cooldown.
    n.timeSkill1 = skill[1].time - lv(1);
    n.timeSkill2 = skill[8].time - lv(5);
    n.timeSkill3 = skill[14].time - lv(8);

    // Experience per kill, in single precision as tuned.
    const float Lf = static_cast<float>(L);
    // At L = 10 the rounded parts are 5 and 10, so a kill gives 30 and a boss 110.
    n.expEnemy = 5 * roundHalfEvenF(Lf * 10.f / 100.f * 5.f) + 5;
    n.expBoss = 10 * roundHalfEvenF(Lf * 10.f / 100.f * 10.f) + 10;
    if (choice(2) == 2) {
        n.expEnemy += n.expEnemy * n.XacSuatSkill[2] / 100;
        n.expBoss += n.expBoss * n.XacSuatSkill[2] / 100;
    }

    // Enemy damage grows with the square root of the level number.
    const int m = roundHalfEvenF(std::sqrt(static_cast<float>(L + 1)));
    // At L = 8 the root is 3, so the damages are 90, 45 and 150.
    n.dameEnemyWalk = 30 * m;
    n.dameEnemyShoot = 15 * m;
    n.dameBoss = 50 * m;
}

} // namespace gb
