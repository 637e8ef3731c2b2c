#include "battle/CombatSetUp.h"

#include "data/content/SkillTree.h"
#include "data/profile/Profile.h"
#include "platform/core/Rounding.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace gb {
namespace {

using namespace content;

// A bonus array read at the weapon's level; content keeps every index in range.
long long at(const std::vector<int>& v, int k) {
    return k >= 0 && k < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(k)] : 0;
}

// The numbers are worked out in 64 bits from clamped saved values, then held as the battle's ints.
int toInt(long long v) {
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

} // namespace

void computeSkillOdds(const PrefStore& prefs, const content::ContentTables& tables, int h,
                      CombatNumbers& out) {
    const auto& skills = tables.dataSkill.SLNhanVat.at(static_cast<std::size_t>(h)).slSKill;
    for (int s = 0; s < kSkillsPerHero && s < static_cast<int>(skills.size()); ++s) {
        const auto odds = CombatNumbers::oddsOf(s);
        if (!odds) continue;
        const long long lv = profile::skillRowLevel(prefs, h, rowOfSkill(s));
        out.*odds = toInt(skills[static_cast<std::size_t>(s)].percent + 3 * lv);
    }
}

void computeCombatNumbers(const PrefStore& prefs, const content::ContentTables& tables, int h, int L,
                          CombatNumbers& n) {
    auto lv = [&](int r) -> long long { return profile::skillRowLevel(prefs, h, r); };
    auto chosen = [&](int skill) { return profile::passiveChosen(prefs, h, skill); };
    auto stat = [&](profile::Stat s) -> long long { return profile::stat(prefs, h, s); };
    const auto& skill = tables.dataSkill.SLNhanVat.at(static_cast<std::size_t>(h)).slSKill;
    L = std::clamp(L, 0, profile::kLevelIndexLimit);

    // Weapon at its level k.
    const int w = profile::equippedWeapon(prefs, h);
    const int k = profile::weaponLevel(prefs, h, w);
    const auto& W =
        tables.dataWeapon.slNhanVat.at(static_cast<std::size_t>(h)).slVuKhi.at(static_cast<std::size_t>(w));
    long long health = stat(profile::Stat::Health) + at(W.hp, k);
    long long defence = stat(profile::Stat::Defence) + at(W.def, k);
    n.Mana = n.manaGoc = toInt(stat(profile::Stat::Mana) + at(W.mana, k));

    // The guard row: defence or health.
    if (chosen(kSkillDefence)) defence += defence * n.XacSuatSkill9 / 100;
    if (chosen(kSkillHealth)) health += health * n.XacSuatSkill10 / 100;
    n.Health = toInt(health);
    n.Defence = toInt(defence);

    // Attack, raised by the attack skill.
    long long damage = stat(profile::Stat::Attack) + at(W.str, k);
    damage += damage * (skill[kSkillAttack].percent + 3 * lv(kRowAttack)) / 100;
    n.Damage = toInt(damage);

    const long long raised = n.Damage;
    n.dameSkill1 = toInt(raised + skill[kSkillButton1].damage + 10 * lv(kRowButton1));
    n.dameSkill2 = toInt(raised + skill[kSkillButton2].damage + 10 * lv(kRowButton2));
    n.dameSkill3 = toInt(raised + skill[kSkillButton3].damage + 10 * lv(kRowButton3));
    n.timeSkill1 = toInt(skill[kSkillButton1].time - lv(kRowButton1));
    n.timeSkill2 = toInt(skill[kSkillButton2].time - lv(kRowButton2));
    n.timeSkill3 = toInt(skill[kSkillButton3].time - lv(kRowButton3));

    // Experience per kill, in single precision as tuned.
    const float Lf = static_cast<float>(L);
    n.expEnemy = 5 * roundHalfEvenF(Lf * 10.f / 100.f * 5.f) + 5;
    n.expBoss = 10 * roundHalfEvenF(Lf * 10.f / 100.f * 10.f) + 10;
    if (chosen(kSkillExperience)) {
        const long long odds = n.XacSuatSkill2;
        n.expEnemy = toInt(n.expEnemy + n.expEnemy * odds / 100);
        n.expBoss = toInt(n.expBoss + n.expBoss * odds / 100);
    }

    // Enemy damage grows with the square root of the level number.
    const int m = roundHalfEvenF(std::sqrt(static_cast<float>(L + 1)));
    n.dameEnemyWalk = 30 * m;
    n.dameEnemyShoot = 15 * m;
    n.dameBoss = 50 * m;
}

} // namespace gb
