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

// The active skills behind skill buttons 1, 2 and 3.
inline constexpr std::array<int, 3> kActiveSkills{1, 8, 14};

// Skills of a row, in tree order; empty for a row outside 0-8.
constexpr std::span<const int> skillsInRow(int row) {
    if (row < 0 || row >= kSkillRowCount) return {};
    const SkillRow& r = kSkillTree[static_cast<std::size_t>(row)];
    return std::span<const int>(r.skills.data(), static_cast<std::size_t>(r.count));
}

// Row of a skill, or -1 for a skill outside 0-14.
constexpr int rowOfSkill(int skill) {
    for (int row = 0; row < kSkillRowCount; ++row)
        for (int s : skillsInRow(row))
            if (s == skill) return row;
    return -1;
}

// Kind the layout gives a skill: the three button skills are active, every other one passive.
constexpr LoaiSkill layoutKind(int skill) {
    for (int s : kActiveSkills)
        if (s == skill) return LoaiSkill::chuDong;
    return LoaiSkill::biDong;
}

} // namespace gb::content
