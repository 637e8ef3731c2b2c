/*
 * Checks the fight's numbers computed from a saved profile and the shipped content tables. Each
 * case starts from an in-memory store with the first-run profile, writes its own keys over it,
 * then runs computeSkillOdds and computeCombatNumbers on the same CombatNumbers. The cases cover
 * growth by level, bonuses from bought skills, and saved values far out of range.
 */
#include "battle/CombatSetUp.h"
#include "data/content/ContentLoader.h"
#include "data/profile/FirstRunProfile.h"
#include "data/profile/Profile.h"
#include "platform/prefs/PrefStore.h"

#include <climits>
#include <gtest/gtest.h>

namespace gb {
namespace {

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. A loading problem
// is therefore reported, but the test goes on with whatever tables came back.
content::ContentTables shippedContent() {
    std::vector<LoadProblem> problems;
    auto t = content::loadContent(std::getenv("GB_SOURCE_ASSETS"), problems);
    EXPECT_TRUE(problems.empty());
    return t;
}

TEST(CombatNumbers, ExperienceAndEnemyDamageByLevel) {
    const auto tables = shippedContent();
    auto prefs = PrefStore::openInMemory();
    writeFirstRunProfileIfMissing(*prefs, 12);
    // Expected numbers for level index L, which is passed in directly and not read from the
    // profile. The boss's experience is 10 * L + 10, so level 7 gives 80. The three damage columns
    // rise together in steps of 30, 15 and 50: one step at levels 0 and 1, two at levels 2 to 5,
    // and five at level 20.
    struct Case {
        int L, expEnemy, expBoss, walk, shoot, boss;
    };
    for (const Case c : std::vector<Case>{{0, 5, 10, 30, 15, 50},
                                          {1, 5, 20, 30, 15, 50},
                                          {2, 10, 30, 60, 30, 100},
                                          {3, 15, 40, 60, 30, 100},
                                          {5, 15, 60, 60, 30, 100},
                                          {7, 25, 80, 90, 45, 150},
                                          {12, 35, 130, 120, 60, 200},
                                          {20, 55, 210, 150, 75, 250}}) {
        CombatNumbers n;
        // The odds are filled in first, and the combat numbers are then computed on the same n.
        computeSkillOdds(*prefs, tables, 0, n);
        computeCombatNumbers(*prefs, tables, 0, c.L, n);
        EXPECT_EQ(n.expEnemy, c.expEnemy) << "level " << c.L;
        EXPECT_EQ(n.expBoss, c.expBoss) << "level " << c.L;
        EXPECT_EQ(n.dameEnemyWalk, c.walk) << "level " << c.L;
        EXPECT_EQ(n.dameEnemyShoot, c.shoot) << "level " << c.L;
        EXPECT_EQ(n.dameBoss, c.boss) << "level " << c.L;
    }
}

// Set-up numbers for a fresh profile and for profiles with rows 0, 2 and 6 bought.
TEST(CombatNumbers, SetUpFromTheProfile) {
    const auto tables = shippedContent();
    const auto& skill = tables.dataSkill.SLNhanVat[0].slSKill;
    const auto& W = tables.dataWeapon.slNhanVat[0].slVuKhi[0];
    // The keys listed here are written over the first-run profile, so "fresh" leaves it as it is.
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> prefs;
    };
    const std::vector<Case> cases = {
        {"fresh", {}},
        {"row 0 at level 4", {{"levelchar0skill0", 4}}},
        {"row 2 skill 2", {{"char0skill2", 2}, {"levelchar0skill2", 3}}},
        {"row 2 skill 3", {{"char0skill2", 3}, {"levelchar0skill2", 3}}},
        {"row 6 skill 9", {{"char0skill6", 9}, {"levelchar0skill6", 2}}},
        {"row 6 skill 10", {{"char0skill6", 10}, {"levelchar0skill6", 2}}},
    };
    for (const auto& c : cases) {
        auto prefs = PrefStore::openInMemory();
        writeFirstRunProfileIfMissing(*prefs, 12);
        for (const auto& [k, v] : c.prefs)
            prefs->setInt(k, v);
        CombatNumbers n;
        computeSkillOdds(*prefs, tables, 0, n);
        computeCombatNumbers(*prefs, tables, 0, 3, n);
        // Read back from the store after the case's keys are written, so the expected values
        // follow both the overrides and the first-run values.
        const int lv0 = prefs->getInt("levelchar0skill0");
        const int baseHealth = 1000 + W.hp[1];
        const int baseDefence = 15 + W.def[1];
        const int attack = 80 + W.str[1];
        // Integer arithmetic that multiplies before dividing, so the fraction is dropped once, at
        // the end. An attack of 101 with 17 percent gives 101 + 1717 / 100 = 118.
        const int damage = attack + attack * (skill[0].percent + 3 * lv0) / 100;
        // Takes row 9 if that skill is chosen and row 10 otherwise. For the other profiles the
        // result has no effect, because it is used only where row6Def or row6Hp holds.
        const int odds6 = [&] {
            const int lv6 = prefs->getInt("levelchar0skill6");
            return prefs->getInt("char0skill6") == 9 ? skill[9].percent + 3 * lv6
                                                     : skill[10].percent + 3 * lv6;
        }();
        EXPECT_EQ(n.Damage, damage) << c.name;
        EXPECT_EQ(n.Mana, 300 + W.mana[1]) << c.name;
        EXPECT_EQ(n.manaGoc, n.Mana) << c.name;
        EXPECT_EQ(n.dameSkill1, damage + skill[1].damage + 10) << c.name;
        EXPECT_EQ(n.dameSkill2, damage + skill[8].damage) << c.name; // row 5 not bought
        EXPECT_EQ(n.timeSkill1, skill[1].time - 1) << c.name;
        EXPECT_EQ(n.timeSkill2, skill[8].time) << c.name;
        // One key holds the choice for row 6, so a profile gains either defence (9) or health
        // (10), never both. For 9 the key must also be present in the store.
        const bool row6Def = prefs->getInt("char0skill6") == 9 && prefs->hasKey("char0skill6");
        const bool row6Hp = prefs->getInt("char0skill6") == 10;
        EXPECT_EQ(n.Defence, row6Def ? baseDefence + baseDefence * odds6 / 100 : baseDefence) << c.name;
        EXPECT_EQ(n.Health, row6Hp ? baseHealth + baseHealth * odds6 / 100 : baseHealth) << c.name;
        // Only skill 2 of this row raises experience. The case with skill 3 saves the same skill
        // level and must stay at the plain 15, which is the value for level 3 in the table above.
        const bool row2Exp = prefs->getInt("char0skill2") == 2 && prefs->hasKey("char0skill2");
        const int odds2 = skill[2].percent + 3 * prefs->getInt("levelchar0skill2");
        EXPECT_EQ(n.expEnemy, row2Exp ? 15 + 15 * odds2 / 100 : 15) << c.name;
    }
}

// Saved values far outside their ranges (a store edited by hand) give the numbers of the range's
// edges instead of overflowing: no signed overflow, no float-to-int out of range.
TEST(CombatNumbers, ExtremeSavedValuesGiveTheNumbersOfTheirRangesEdges) {
    const auto tables = shippedContent();
    using Prefs = std::vector<std::pair<std::string, int>>;
    // Each call has a store of its own, so no saved value leaks into the next. Hero and level are
    // read through the profile functions after the overrides are written, so out-of-range values
    // pass through the same reads as the rest.
    auto numbersFor = [&](const Prefs& saved) {
        auto prefs = PrefStore::openInMemory();
        writeFirstRunProfileIfMissing(*prefs, 12);
        for (const auto& [k, v] : saved)
            prefs->setInt(k, v);
        CombatNumbers n;
        const int h = profile::selectedHero(*prefs);
        computeSkillOdds(*prefs, tables, h, n);
        computeCombatNumbers(*prefs, tables, h, profile::level(*prefs), n);
        return n;
    };
    // Pushes some keys past the top of their range and others past the bottom. Skill 10 in row 6
    // is an ordinary value, chosen so that the extreme level of that row enters the health bonus.
    const CombatNumbers extreme = numbersFor({{"str0", INT_MAX},
                                              {"def0", INT_MAX},
                                              {"hp0", INT_MAX},
                                              {"mp0", INT_MAX},
                                              {"level", INT_MIN},
                                              {"levelchar0skill0", INT_MAX},
                                              {"levelchar0skill1", INT_MIN},
                                              {"char0skill6", 10},
                                              {"levelchar0skill6", INT_MAX},
                                              {"char0unlockwp0", INT_MIN}});
    // The same keys set to the edge each extreme should land on: skill levels end at 0 and 10, the
    // level index starts at 0, and the weapon key comes out as 1.
    const CombatNumbers edges = numbersFor({{"str0", profile::kStatLimit},
                                            {"def0", profile::kStatLimit},
                                            {"hp0", profile::kStatLimit},
                                            {"mp0", profile::kStatLimit},
                                            {"level", 0},
                                            {"levelchar0skill0", 10},
                                            {"levelchar0skill1", 0},
                                            {"char0skill6", 10},
                                            {"levelchar0skill6", 10},
                                            {"char0unlockwp0", 1}});
    EXPECT_EQ(extreme, edges);
    // Equality alone would also hold if both sides were wrong in the same way, so a few values are
    // checked on their own. The limit applies to the saved stat, not the result, so base values
    // and bonuses still lift the totals above it.
    EXPECT_GT(extreme.Damage, profile::kStatLimit);
    EXPECT_GT(extreme.Health, profile::kStatLimit);
    // These are the numbers of level 0 in the first table, which shows that INT_MIN was read as 0.
    EXPECT_EQ(extreme.expEnemy, 5);
    EXPECT_EQ(extreme.dameEnemyWalk, 30);

    const CombatNumbers huge = numbersFor({{"level", INT_MAX}});
    // The level formula 10 * L + 10 again, with L held at the highest index allowed.
    EXPECT_EQ(huge.expBoss, 10 * profile::kLevelIndexLimit + 10);
}

} // namespace
} // namespace gb
