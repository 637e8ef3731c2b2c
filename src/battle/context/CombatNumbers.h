#pragma once
// Every combat number of one battle, worked out once at its set-up from the
// saved profile and the content tables (Mana alone moves during the battle).
// The battle controller holds them under these names; heroes, monsters and
// hit boxes read them through the battle context, never write them.

namespace gb {

struct CombatNumbers {
    int Damage = 0, Defence = 0, Health = 0, Mana = 0, manaGoc = 0;
    int dameSkill1 = 0, dameSkill2 = 0, dameSkill3 = 0;
    int timeSkill1 = 0, timeSkill2 = 0, timeSkill3 = 0;
    int expEnemy = 0, expBoss = 0;
    int dameEnemyWalk = 0, dameEnemyShoot = 0, dameBoss = 0;
    // Odds in percent of the passive skills; skills 0, 1, 8 and 14 have none.
    int XacSuatSkill2 = 0, XacSuatSkill3 = 0, XacSuatSkill4 = 0, XacSuatSkill5 = 0, XacSuatSkill6 = 0,
        XacSuatSkill7 = 0, XacSuatSkill9 = 0, XacSuatSkill10 = 0, XacSuatSkill11 = 0, XacSuatSkill12 = 0,
        XacSuatSkill13 = 0;

    // The odds field of skill s, or nullptr for a skill without one.
    static constexpr int CombatNumbers::*oddsOf(int s) {
        switch (s) {
        case 2:
            return &CombatNumbers::XacSuatSkill2;
        case 3:
            return &CombatNumbers::XacSuatSkill3;
        case 4:
            return &CombatNumbers::XacSuatSkill4;
        case 5:
            return &CombatNumbers::XacSuatSkill5;
        case 6:
            return &CombatNumbers::XacSuatSkill6;
        case 7:
            return &CombatNumbers::XacSuatSkill7;
        case 9:
            return &CombatNumbers::XacSuatSkill9;
        case 10:
            return &CombatNumbers::XacSuatSkill10;
        case 11:
            return &CombatNumbers::XacSuatSkill11;
        case 12:
            return &CombatNumbers::XacSuatSkill12;
        case 13:
            return &CombatNumbers::XacSuatSkill13;
        default:
            return nullptr;
        }
    }

    friend bool operator==(const CombatNumbers&, const CombatNumbers&) = default;
};

} // namespace gb
