#pragma once
// The skill tree: fifteen skills in nine rows, the same for both heroes. One skill is bought per
// row; the skills of a row are alternatives. The battle rules rely on this layout.

#include "data/content/ContentTables.h"

#include <array>
#include <span>

namespace gb::content {

inline constexpr int kSkillRowCount = 9;
inline constexpr int kSkillsPerHero = 15;

struct SkillRow {
    std::array<int, 3> skills{};
    int count = 0;
};

inline constexpr std::array<SkillRow, kSkillRowCount> kSkillTree{{
    {{0}, 1},         // attack percent
    {{1}, 1},         // active, skill button 1
    {{2, 3}, 2},      // experience per kill | gold per pickup
    {{4, 5}, 2},      // heal on ground attack | (no battle effect)
    {{6, 7}, 2},      // (no battle effect) | movement speed
    {{8}, 1},         // active, skill button 2
    {{9, 10, 11}, 3}, // defence | health | regain part of a hit
    {{12, 13}, 2},    // critical chance | (no battle effect)
    {{14}, 1},        // active, skill button 3
}};

// Skills the battle rules look for, by what they do.
inline constexpr int kSkillAttack = 0;       // attack raised by its percent
inline constexpr int kSkillButton1 = 1;      // active, skill button 1
inline constexpr int kSkillExperience = 2;   // experience per kill raised by its odds
inline constexpr int kSkillGold = 3;         // gold per pickup raised by its odds
inline constexpr int kSkillHealOnAttack = 4; // a ground normal attack may heal
inline constexpr int kSkillSpeed = 7;        // movement speed raised by its odds
inline constexpr int kSkillButton2 = 8;      // active, skill button 2
inline constexpr int kSkillDefence = 9;      // defence raised by its odds
inline constexpr int kSkillHealth = 10;      // health raised by its odds
inline constexpr int kSkillRegainOnHit = 11; // a hit taken may give part of it back
inline constexpr int kSkillCritical = 12;    // critical chance of every hero hit
inline constexpr int kSkillButton3 = 14;     // active, skill button 3

// Rows by what they offer.
inline constexpr int kRowAttack = 0;
inline constexpr int kRowButton1 = 1;
inline constexpr int kRowGain = 2;  // experience or gold
inline constexpr int kRowHeal = 3;  // heal on attack
inline constexpr int kRowSpeed = 4; // movement speed
inline constexpr int kRowButton2 = 5;
inline constexpr int kRowGuard = 6;    // defence, health or regain on hit
inline constexpr int kRowCritical = 7; // critical chance, whatever is chosen
inline constexpr int kRowButton3 = 8;

// The active skills behind skill buttons 1, 2 and 3.
inline constexpr std::array<int, 3> kActiveSkills{kSkillButton1, kSkillButton2, kSkillButton3};

// Skills of a row, in tree order; empty for a row outside 0-8.
constexpr std::span<const int> skillsInRow(int row) {
    if (row < 0 || row >= kSkillRowCount) return {};
    const SkillRow& r = kSkillTree[static_cast<std::size_t>(row)];
    return std::span<const int>(r.skills.data(), static_cast<std::size_t>(r.count));
}

// Row of a skill, or -1 for a skill outside 0-14.
constexpr int rowOfSkill(int skill) {
    for (int row = 0; row < kSkillRowCount; ++row) {
        for (int s : skillsInRow(row))
            if (s == skill) return row;
    }
    return -1;
}

// Kind the layout gives a skill: the three button skills are active, every other one passive.
constexpr LoaiSkill layoutKind(int skill) {
    for (int s : kActiveSkills)
        if (s == skill) return LoaiSkill::chuDong;
    return LoaiSkill::biDong;
}

static_assert(rowOfSkill(kSkillAttack) == kRowAttack && rowOfSkill(kSkillButton1) == kRowButton1);
static_assert(rowOfSkill(kSkillExperience) == kRowGain && rowOfSkill(kSkillGold) == kRowGain);
static_assert(rowOfSkill(kSkillHealOnAttack) == kRowHeal && rowOfSkill(kSkillSpeed) == kRowSpeed);
static_assert(rowOfSkill(kSkillButton2) == kRowButton2 && rowOfSkill(kSkillButton3) == kRowButton3);
static_assert(rowOfSkill(kSkillDefence) == kRowGuard && rowOfSkill(kSkillHealth) == kRowGuard &&
              rowOfSkill(kSkillRegainOnHit) == kRowGuard);
static_assert(rowOfSkill(kSkillCritical) == kRowCritical);

} // namespace gb::content
