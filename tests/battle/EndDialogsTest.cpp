// The end of a level in the real battle scene: the star rating and the best
// one kept, the level-up dialog before the win, the loss dialog, a won
// level that the fight behind its dialog cannot undo, and where Next goes.

#include "ShellFixture.h"
#include "battle/dialogs/StarRating.h"
#include "data/DataGame.h"
#include "heroes/HeroController.h"

namespace gb {
namespace {

using test::BattleShell;

TEST(StarRating, MoreThanSixtyPercentIsThreeMoreThanThirtyTwoElseOne) {
    const struct {
        int hp, health, stars;
    } cases[] = {{1000, 1000, 3}, {601, 1000, 3}, {600, 1000, 2}, {301, 1000, 2}, {300, 1000, 1},
                 {1, 1000, 1},    {0, 1000, 1},   {-15, 1000, 1}, {2, 3, 3},      {61, 101, 3},
                 {1, 3, 2},       {1, 4, 1},      {5, 0, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(starsFor(c.hp, c.health), c.stars) << c.hp << " of " << c.health;
}

TEST_F(BattleShell, AWinSavesItsRatingOnlyWhenBetterAndShowsTheBestOne) {
    const struct {
        int saved;    // 0: never won
        int kept, of; // the share of the health the hero kept
        int savedAfter;
    } cases[] = {{0, 1, 1, 3}, {0, 3, 5, 2}, {0, 3, 10, 1}, {3, 3, 10, 3},
                 {1, 1, 1, 3}, {2, 2, 5, 2}, {1, 2, 3, 3}};
    int L = 0; // each case on a level of its own, so "never won" is so
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.saved) + " saved, " + std::to_string(c.kept) + "/" +
                     std::to_string(c.of));
        if (c.saved) profile::saveStars(prefs(), 0, L, c.saved);
        load(L);
        ASSERT_EQ(gm->Health * c.kept % c.of, 0) << "an exact share of the health";
        heroHp() = gm->Health * c.kept / c.of;
        profile::addCoin(prefs(), 42);
        gm->ShowDialogWin();
        EXPECT_EQ(profile::stars(prefs(), 0, L), c.savedAfter);
        ++L;
        EXPECT_TRUE(endDialogShown());
        EXPECT_EQ(starsLit(), c.savedAfter);
        for (const char* b : {"btnNext", "btnReplay", "btnHome"})
            EXPECT_TRUE(shown(b)) << b;
        EXPECT_EQ(text(gm->txtCoininLevel), "42");
        EXPECT_EQ(text(gm->txtExpinLevel), "0");
        EXPECT_EQ(sprite(ObjectRef(gm->dialogWinLose->child(1))), "ui/dialogs/title_win");
        EXPECT_EQ(world.timeScale(), 1) << "the fight goes on behind the win";
    }
}

TEST_F(BattleShell, ALevelUpShowsItsDialogFirstThenTheWinWithAllThreeStars) {
    load();
    DataGame::ins->TangExp(130); // 100 to the next level, 30 carried over
    EXPECT_TRUE(gm->checkUpLevel);
    EXPECT_EQ(text(gm->txtLvOld), "1");
    EXPECT_EQ(text(gm->txtLvNew), "2");
    EXPECT_EQ(text(gm->txtLevelHero), "2");
    using profile::Stat;
    EXPECT_EQ(text(gm->txtStr), std::to_string(profile::stat(prefs(), 0, Stat::Attack)));
    EXPECT_EQ(text(gm->txtDef), std::to_string(profile::stat(prefs(), 0, Stat::Defence)));
    EXPECT_EQ(text(gm->txtHp), std::to_string(profile::stat(prefs(), 0, Stat::Health)));
    EXPECT_EQ(text(gm->txtMp), std::to_string(profile::stat(prefs(), 0, Stat::Mana)));
    EXPECT_FALSE(shown(gm->dialogUplv)) << "the dialog waits for the win";

    heroHp() = 1; // a one-star run
    gm->ShowDialogWin();
    EXPECT_TRUE(shown(gm->dialogUplv));
    EXPECT_FALSE(endDialogShown());
    EXPECT_EQ(profile::stars(prefs(), 0, 0), 1);
    gm->ClickCloseDialogLevel();
    EXPECT_FALSE(shown(gm->dialogUplv));
    EXPECT_TRUE(endDialogShown());
    EXPECT_EQ(starsLit(), 3) << "after a level-up every star is lit";
    EXPECT_EQ(profile::stars(prefs(), 0, 0), 1) << "what is saved is the rating earned";
    EXPECT_EQ(text(gm->txtExpinLevel), "130");
}

TEST_F(BattleShell, OnceWonTheFightBehindTheDialogCannotUndoTheWin) {
    load();
    heroHp() = gm->Health / 4;
    gm->ShowDialogWin();
    ASSERT_EQ(profile::stars(prefs(), 0, 0), 1);
    auto* hero = gm->Player->getComponent<HeroController>();
    hero->TakeDamagePlayer(1'000'000);
    EXPECT_EQ(heroHp(), gm->Health / 4) << "no damage once the level is won";
    EXPECT_FALSE(hero->_dead);
    // A hero that fell just before the win is not offered a revival over it.
    gm->ShowVideoRivival();
    EXPECT_FALSE(shown(gm->dialogXemVideo));
    EXPECT_EQ(world.timeScale(), 1);
    // A second win (a boss and the wave flow both asking) changes nothing.
    heroHp() = gm->Health;
    gm->ShowDialogWin();
    EXPECT_EQ(profile::stars(prefs(), 0, 0), 1);
}

TEST_F(BattleShell, GivingUpShowsTheLossWithoutNextOverTheStoppedBattle) {
    load();
    DataGame::ins->TangExp(100);
    profile::addCoin(prefs(), 17);
    ASSERT_TRUE(gm->checkUpLevel);
    gm->ShowVideoRivival();
    gm->CLoseVideoRivival();
    EXPECT_FALSE(shown(gm->dialogXemVideo));
    EXPECT_TRUE(endDialogShown());
    EXPECT_FALSE(shown(gm->dialogUplv)) << "a level-up is shown only before a win";
    EXPECT_FALSE(shown(gm->btnNext));
    EXPECT_TRUE(shown("btnReplay") && shown("btnHome"));
    EXPECT_EQ(starsLit(), 0);
    EXPECT_EQ(sprite(ObjectRef(gm->dialogWinLose->child(1))), "ui/dialogs/title_lose");
    EXPECT_EQ(text(gm->txtTitle), "DEFEAT");
    EXPECT_EQ(text(gm->txtCoininLevel), "17");
    EXPECT_EQ(text(gm->txtExpinLevel), "100");
    EXPECT_FALSE(profile::levelWon(prefs(), 0, 0));
    EXPECT_EQ(profile::heroLevel(prefs(), 0), 2) << "the level-up is saved all the same";
    frames(30);
    EXPECT_EQ(world.timeScale(), 0) << "the battle stays stopped behind the loss";
}

TEST_F(BattleShell, NextPlaysTheFollowingLevelOrGoesHomeAfterTheLast) {
    const int last = static_cast<int>(test::shippedContent().dataLevel.data.size()) - 1;
    const struct {
        int level, openBefore;
        int openAfter, levelAfter;
        const char* scene;
    } cases[] = {
        {3, 4, 4, 4, "2"}, {0, 0, 1, 1, "2"}, {2, 5, 5, 3, "2"}, {last, last + 1, last + 1, last, "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        prefs().setInt("levelopen0", c.openBefore);
        load(c.level);
        gm->ShowDialogWin();
        EXPECT_EQ(shown(gm->btnNext), c.level != last) << "Next only where a next level exists";
        gm->Next();
        EXPECT_TRUE(shown(gm->Loading));
        gm->Next(); // a second press while the first loads changes nothing
        frames(5);
        EXPECT_EQ(world.sceneName(), c.scene);
        EXPECT_EQ(profile::levelOpen(prefs(), 0), c.openAfter);
        EXPECT_EQ(profile::level(prefs()), c.levelAfter);
    }
}

} // namespace
} // namespace gb
