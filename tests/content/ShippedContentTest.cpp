// The content that ships: it loads cleanly, passes the shape checks against the names the asset
// tree promises, and follows the campaign's plan (bosses, walkers, pages, fair values).

#include "content/ContentFixture.h"
#include "data/content/Content.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace gb::content {
namespace {

std::string describe(const std::vector<LoadProblem>& problems) {
    std::string out;
    for (const auto& p : problems)
        out += p.format() + "\n";
    return out;
}

// The content is loaded once for the whole suite and shared by its tests, which only read it. A
// test that changed the tables would affect those that run after it.
class ShippedContent : public ::testing::Test {
protected:
    // The list must exist first, because loading writes its problems into it.
    static void SetUpTestSuite() {
        problems_ = new std::vector<LoadProblem>;
        tables_ = new ContentTables(loadContent(test::sourceAssets(), *problems_));
    }
    static void TearDownTestSuite() {
        delete tables_;
        delete problems_;
    }
    // Valid only between suite setup and teardown, since tables_ is null before and dangling
    // after.
    static const ContentTables& t() { return *tables_; }

    static inline ContentTables* tables_ = nullptr;
    static inline std::vector<LoadProblem>* problems_ = nullptr;
};

TEST_F(ShippedContent, LoadsAndPassesTheShapeChecks) {
    // Stops here if loading reported anything, even a warning, because shape problems found in
    // half-read tables would only hide the cause.
    ASSERT_TRUE(problems_->empty()) << describe(*problems_);
    EXPECT_TRUE(t().readOk.levels && t().readOk.skills && t().readOk.weapons && t().readOk.diamonds);

    // A separate list keeps shape problems apart from those of loading.
    std::vector<LoadProblem> shape;
    checkContentShape(t(), test::SharedNames(/*missingAssetsAreErrors=*/true), shape);
    EXPECT_TRUE(shape.empty()) << describe(shape);
}

TEST_F(ShippedContent, LevelsFollowTheCampaignPlan) {
    const auto& levels = t().dataLevel.data;
    ASSERT_EQ(levels.size(), 35u); // five pages of seven
    EXPECT_FALSE(levels[0].checkBoss);

    // Every monster kind, and where each first fights: alone, in wave 0.
    const std::set<std::string> allKinds = {"EnemyWalk1",     "EnemyWalk2",     "EnemyMutan1",
                                            "EnemyMutan2",    "EnemyBowArcher", "EnemyBowGunner",
                                            "EnemyBowTwoGun", "EnemyBowFire",   "EnemyFlySummon",
                                            "EnemyFlyDive",   "EnemyFlyBuff",   "EnemyFlySummon2"};
    // Kinds seen so far across the whole campaign. Levels are visited in order, so the first
    // successful insertion marks a kind's first appearance.
    std::set<std::string> met;
    std::vector<int> newKindsByPage(5, 0);
    std::set<std::string> bosses;
    std::vector<std::set<int>> dropsByPage(5);
    std::vector<int> monstersByPage(5, 0);
    for (std::size_t l = 0; l < levels.size(); ++l) {
        SCOPED_TRACE("level " + std::to_string(l));
        const Level& level = levels[l];
        // Seven levels to a page: level 13 is on page 1, and as 13 % 7 is 6, it is also that
        // page's last level and needs a boss.
        const int page = static_cast<int>(l / 7);
        // Collected from any level, not just the last of a page. Six bosses are expected below but
        // there are five pages, so at least one has to stand elsewhere.
        if (level.checkBoss) bosses.insert(level.Boss);
        if (l % 7 == 6) {
            EXPECT_TRUE(level.checkBoss) << "every page ends with a boss";
        }
        EXPECT_EQ(level.idMap, page);
        // Map names count from 1 while pages count from 0, so page 0 uses "MapSpartan1".
        EXPECT_EQ(level.mapSpartan, "MapSpartan" + std::to_string(page + 1));
        EXPECT_EQ(level.mapWarrior, "MapWarrior" + std::to_string(page + 1));

        // A set drops repeats, so a size smaller than the list's shows that a kind is listed
        // twice.
        const std::set<int> kinds(level.idDiamondDrop.begin(), level.idDiamondDrop.end());
        EXPECT_EQ(kinds.size(), level.idDiamondDrop.size()) << "a kind listed twice drops twice as often";
        EXPECT_EQ(level.idDiamondDrop.size(), 4u) << "only four kinds can drop";
        dropsByPage[page].insert(kinds.begin(), kinds.end());

        int kills = 0;
        for (std::size_t w = 0; w < level.waves.size(); ++w) {
            const Wave& wave = level.waves[w];
            for (const auto& m : wave.monster) {
                EXPECT_TRUE(allKinds.count(m)) << m;
                // insert().second is true only when the name is new, so the checks inside run once
                // for each kind, at the place where it first appears.
                if (met.insert(m).second) {
                    ++newKindsByPage[page];
                    EXPECT_EQ(w, 0u) << m << " first comes in wave 0";
                    EXPECT_EQ(wave.monster.size(), 1u) << m << " first comes alone";
                }
            }
            // A cap above the wave's own total could never be reached.
            EXPECT_LE(wave.MonsterMaxaTime, wave.totalAmountMonster);
            kills += wave.totalAmountMonster;
            // Compares wave w with the same wave of the level before, so both levels need the same
            // waves. Equal values pass; only a drop fails.
            if (l > 0) { // difficulty never falls from one level to the next
                const Wave& before = levels[l - 1].waves[w];
                EXPECT_GE(wave.totalAmountMonster, before.totalAmountMonster);
                EXPECT_GE(wave.MonsterMaxaTime, before.MonsterMaxaTime);
            }
        }
        monstersByPage[page] += kills;
        // The target may exceed the monsters of the waves, but must not be below their sum: waves
        // of 10, 15 and 20 need a target of at least 45.
        EXPECT_GE(level.totalTarget, kills);
    }
    // Equality works both ways: a kind that never appears fails here, as does an unknown one.
    EXPECT_EQ(met, allKinds);
    for (int p = 0; p < 5; ++p)
        EXPECT_GT(newKindsByPage[p], 0) << "page " << p << " brings no new kind";
    EXPECT_GE(levels[34].waves[2].monster.size(), 6u) << "the last waves mix many kinds";
    EXPECT_EQ(bosses, (std::set<std::string>{"BossStoneGolem", "BossBlazingAbyss", "BossBloodSeeker",
                                             "BossButcher", "BossDoomFather", "BossHellVanguard"}));
    // Each page is compared only with the one before it, so pages further apart may share the same
    // drops.
    for (int p = 1; p < 5; ++p) {
        EXPECT_NE(dropsByPage[p], dropsByPage[p - 1])
            << "page " << p << " drops what page " << p - 1 << " drops";
        EXPECT_GT(monstersByPage[p], monstersByPage[p - 1]);
    }
    EXPECT_GT(levels[34].waves[2].MonsterMaxaTime, levels[0].waves[2].MonsterMaxaTime);
}

TEST_F(ShippedContent, SkillsFitTheBattleRules) {
    ASSERT_EQ(t().dataSkill.SLNhanVat.size(), 2u);
    for (std::size_t h = 0; h < 2; ++h) {
        const auto& skills = t().dataSkill.SLNhanVat[h].slSKill;
        ASSERT_EQ(skills.size(), 15u);
        for (int s = 0; s < 15; ++s) {
            SCOPED_TRACE("hero " + std::to_string(h) + " skill " + std::to_string(s));
            const AmountSkill& a = skills[static_cast<std::size_t>(s)];
            const int row = rowOfSkill(s);
            // The kind written in the data must agree with the kind that the skill's position in
            // the layout calls for.
            EXPECT_EQ(a.loaiSkill, layoutKind(s));
            // Both languages must carry the same placeholders: "#" and "*" for an active skill,
            // "&" for a passive one. A translation that loses one would show no number there.
            for (const std::string* text : {&a.descriable, &a.descriableVNI}) {
                if (a.loaiSkill == LoaiSkill::chuDong) {
                    EXPECT_NE(text->find('#'), std::string::npos) << *text;
                    EXPECT_NE(text->find('*'), std::string::npos) << *text;
                } else {
                    EXPECT_NE(text->find('&'), std::string::npos) << *text;
                }
            }
            EXPECT_NE(a.descriable, a.descriableVNI);
            // In UTF-8 the bytes of a non-ASCII letter are 0x80 or higher, so one such byte is
            // enough. The cast is needed because a signed char is never that large.
            EXPECT_TRUE(std::any_of(a.descriableVNI.begin(), a.descriableVNI.end(),
                                    [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
                << "Vietnamese text without diacritics: " << a.descriableVNI;

            if (a.loaiSkill == LoaiSkill::chuDong) {
                // The smallest time that passes is 11, which leaves 1 at level 10.
                EXPECT_GE(a.time - 10, 1) << "cooldown must stay positive at level 10";
                EXPECT_GT(a.damage, 0);
            } else {
                // Odds at level 10 stay a percentage; critical hits add 10 on top of skill 12's.
                EXPECT_GE(a.percent, 0);
                // The highest base value is 70, or 60 for skill 12, because 60 + 30 + 10 is
                // exactly 100.
                EXPECT_LE(a.percent + 30 + (s == 12 ? 10 : 0), 100);
            }
            // Alternatives of a row cost the same; later rows cost more and need a higher level.
            const AmountSkill& first = skills[static_cast<std::size_t>(skillsInRow(row)[0])];
            EXPECT_EQ(a.coinUnlock, first.coinUnlock);
            EXPECT_EQ(a.levelUnlock, first.levelUnlock);
            if (row <= 1) {
                EXPECT_EQ(a.levelUnlock, 1) << "rows 0 and 1 are owned from the first run";
            }
            // Starts at row 2, since rows 0 and 1 are both owned from the start and need no rising
            // price. The coin price must rise strictly, while the level needed may stay the same.
            if (row >= 2) {
                const AmountSkill& above = skills[static_cast<std::size_t>(skillsInRow(row - 1)[0])];
                EXPECT_GT(a.coinUnlock, above.coinUnlock);
                EXPECT_GE(a.levelUnlock, above.levelUnlock);
            }
            EXPECT_GT(a.coinIncrease, 0);
        }
    }
}

TEST_F(ShippedContent, WeaponsFitTheShopAndInventory) {
    ASSERT_EQ(t().dataWeapon.slNhanVat.size(), 2u);
    for (std::size_t h = 0; h < 2; ++h) {
        const auto& weapons = t().dataWeapon.slNhanVat[h].slVuKhi;
        // An ASSERT, because weapons[0] is read right after it.
        ASSERT_EQ(weapons.size(), 8u);
        EXPECT_EQ(weapons[0].levelUnlock, 1) << "weapon 0 is owned from the first run";
        for (std::size_t w = 0; w < weapons.size(); ++w) {
            SCOPED_TRACE("hero " + std::to_string(h) + " weapon " + std::to_string(w));
            const DetailWeapon& wp = weapons[w];
            EXPECT_FALSE(wp.nameWP.empty());
            const bool defence = std::any_of(wp.def.begin(), wp.def.end(), [](int v) { return v != 0; });
            const bool mana = std::any_of(wp.mana.begin(), wp.mana.end(), [](int v) { return v != 0; });
            // Comparing two booleans for inequality is an exclusive or: a weapon with both bonuses
            // fails, and so does one with neither.
            EXPECT_NE(defence, mana) << "a weapon has either a defence or a mana bonus";
            for (const auto* bonus : {&wp.str, &wp.hp, &wp.def, &wp.mana}) {
                // Must stop the test on a wrong size, as entries 0 and 1 are read below.
                ASSERT_EQ(bonus->size(), 6u);
                // Equal neighbours count as sorted, so a bonus may stay flat, and an array of
                // zeros passes too.
                EXPECT_TRUE(std::is_sorted(bonus->begin(), bonus->end()))
                    << "a higher level never gives less";
                // The shop shows [0] and the battle applies [1] for a new weapon: keep them equal.
                EXPECT_EQ((*bonus)[0], (*bonus)[1]);
            }
            if (w > 0) {
                // Strictly greater, so no two weapons of a hero share an unlock level, a price or
                // a strength. Strength is compared at entry 1, the value the battle applies to a
                // new weapon.
                EXPECT_GT(wp.levelUnlock, weapons[w - 1].levelUnlock);
                EXPECT_GT(wp.price, weapons[w - 1].price);
                EXPECT_GT(wp.str[1], weapons[w - 1].str[1]);
            }
        }
    }
    EXPECT_EQ(t().dataWeapon.colorLevelWeapon.size(), 5u);
}

TEST_F(ShippedContent, EveryRecipeCanBeGatheredFromDrops) {
    std::set<int> droppable;
    // Only the first four entries of a level are collected, since no more than four kinds can
    // drop. A fifth entry would not make a diamond obtainable.
    for (const Level& level : t().dataLevel.data)
        for (std::size_t i = 0; i < level.idDiamondDrop.size() && i < 4; ++i)
            droppable.insert(level.idDiamondDrop[i]);

    const auto& diamonds = t().dataDiamond;
    EXPECT_EQ(diamonds.slDiamond.size(), 12u);
    EXPECT_EQ(droppable.size(), 12u) << "every diamond kind drops somewhere";
    ASSERT_EQ(diamonds.UpgradeWeapon.size(), 5u);
    // Starts at 1, so recipe 0 is not looked at here; the array must still hold five entries for
    // index 4 to exist.
    for (std::size_t k = 1; k < 5; ++k) {
        SCOPED_TRACE("recipe for level " + std::to_string(k));
        const CraftDiamond& r = diamonds.UpgradeWeapon[k];
        // Repeats collapse in the set: materials 2, 2, 5 and 7 leave three kinds and fail the
        // check for four.
        const std::set<int> kinds(r.idNguyenLieu.begin(), r.idNguyenLieu.end());
        EXPECT_EQ(kinds.size(), 4u) << "four different materials";
        for (int d : kinds)
            EXPECT_TRUE(droppable.contains(d)) << "diamond " << d << " never drops";
    }
}

} // namespace
} // namespace gb::content
