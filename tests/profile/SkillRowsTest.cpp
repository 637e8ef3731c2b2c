// Buying a skill in its row and raising the row to level 10.

#include "ProfileFixture.h"
#include "data/content/SkillTree.h"

namespace gb::profile {
namespace {

using BuySkillLevel = test::ProfileTest;
using Skill = content::AmountSkill;

TEST_F(BuySkillLevel, BuyingOneSkillOfARowClosesItsAlternatives) {
    // As much gold as coinUnlock asks. The first purchase in a row takes that price and sets the
    // row to level 1; coinIncrease plays no part yet.
    store.setInt("coin", 250);
    EXPECT_FALSE(rowBought(store, 0, content::kRowGain));
    EXPECT_EQ(buySkillLevel(store, 0, content::kSkillGold,
                            Skill{.coinUnlock = 250, .coinIncrease = 40, .levelUnlock = 1}),
              Purchase::Done);
    EXPECT_EQ(coin(store), 0) << "exactly the price";
    EXPECT_TRUE(rowBought(store, 0, content::kRowGain));
    EXPECT_EQ(skillRowLevel(store, 0, content::kRowGain), 1);
    EXPECT_TRUE(passiveChosen(store, 0, content::kSkillGold));
    EXPECT_FALSE(passiveChosen(store, 0, content::kSkillExperience));
    EXPECT_FALSE(passiveChosen(store, 1, content::kSkillGold)) << "per hero";

    // Plenty of gold and a price of 1 leave the choice already made in this row as the one reason
    // to refuse. The row keeps its level and the gold stays whole.
    store.setInt("coin", 10'000);
    EXPECT_EQ(buySkillLevel(store, 0, content::kSkillExperience,
                            Skill{.coinUnlock = 1, .coinIncrease = 1, .levelUnlock = 1}),
              Purchase::OtherChoice);
    EXPECT_EQ(coin(store), 10'000);
    EXPECT_EQ(skillRowLevel(store, 0, content::kRowGain), 1);
}

TEST_F(BuySkillLevel, RaisingToLevelTenCostsFortyFiveTimesTheStepThenStops) {
    // Going from level 1 to 10 takes nine raises, and 1 + 2 + ... + 9 = 45, so they cost 45 steps
    // of 40, or 1800 gold.
    store.setInt("coin", 45 * 40);
    const auto regain = Skill{.coinUnlock = 0, .coinIncrease = 40, .levelUnlock = 1};
    // The row is set up by hand as already bought at level 1, so the loop below tests raises alone
    // and not the first purchase.
    store.setInt("char1skill6", content::kSkillRegainOnHit);
    store.setInt("levelchar1skill6", 1);
    for (int level = 2; level <= kMaxSkillLevel; ++level) {
        // ASSERT ends the test at the first refused raise, since the levels expected after it
        // would all be off by one.
        ASSERT_EQ(buySkillLevel(store, 1, content::kSkillRegainOnHit, regain), Purchase::Done) << level;
        EXPECT_EQ(skillRowLevel(store, 1, content::kRowGuard), level);
    }
    EXPECT_EQ(coin(store), 0);
    // Gold is filled up again so that the refusal comes from the level limit and not from an empty
    // purse.
    store.setInt("coin", 10'000);
    EXPECT_EQ(buySkillLevel(store, 1, content::kSkillRegainOnHit, regain), Purchase::AtMaximum);
    EXPECT_EQ(skillRowLevel(store, 1, content::kRowGuard), kMaxSkillLevel);
    EXPECT_EQ(coin(store), 10'000);
}

TEST_F(BuySkillLevel, RefusalsSpendNothing) {
    store.setInt("coin", 99);
    struct Case {
        int skill;
        content::AmountSkill record;
        Purchase why;
    };
    // Each case leaves one cause for its refusal. The first could pay 50 but needs level 2; the
    // second is one gold short of 100. Button1 has a free unlock, so 99 gold fails against the
    // price of a raise. Id 15 costs nothing and needs no level, so the id itself is refused.
    for (const Case& c :
         {Case{content::kSkillSpeed, Skill{.coinUnlock = 50, .coinIncrease = 5, .levelUnlock = 2},
               Purchase::NeedLevel},
          Case{content::kSkillSpeed, Skill{.coinUnlock = 100, .coinIncrease = 5, .levelUnlock = 1},
               Purchase::NotEnoughGold},
          Case{content::kSkillButton1, Skill{.coinUnlock = 0, .coinIncrease = 100, .levelUnlock = 1},
               Purchase::NotEnoughGold},
          Case{15, Skill{.coinUnlock = 0, .coinIncrease = 0, .levelUnlock = 0}, Purchase::NoSuchItem}}) {
        // Comparing the whole store also catches a key written by mistake, which a check of the
        // gold alone would miss.
        const auto before = store.entries();
        EXPECT_EQ(buySkillLevel(store, 0, c.skill, c.record), c.why) << "skill " << c.skill;
        EXPECT_EQ(store.entries(), before) << "skill " << c.skill;
    }
}

} // namespace
} // namespace gb::profile
