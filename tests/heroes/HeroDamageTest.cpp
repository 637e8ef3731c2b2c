// Hits on the hero: defence, the passive heal, the flash, death and revival.

#include "heroes/HeroFixture.h"

namespace gb {
namespace {

using HeroDamage = test::HeroTest;

TEST_F(HeroDamage, DefenceReducesHitsAndTheHealOnDamageComesBeforeDeath) {
    struct Case {
        int def, hpBefore, hit;
        bool heal; // skill 11 bought in row 6, and the roll always wins
        int hpAfter;
        bool dead;
    };
    const Case cases[] = {
        {50, 100, 30, false, 80, false},                                  // 30 x 100/150 = 20
        {0, 100, 7, false, 93, false},   {100, 100, 5, false, 98, false}, // 2.5 rounds to 2
        {100, 100, 3, false, 98, false},                                  // 1.5 rounds to 2
        {0, 20, 20, false, 0, true},                                      // exactly 0 kills
        {0, 17, 20, true, 3, false},                                      // -3, then +6 saves the hero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("def " + std::to_string(c.def) + " hit " + std::to_string(c.hit));
        prefs_->setInt("char0skill6", c.heal ? 11 : 0);
        battle()->XacSuatSkill11 = 100;
        spawn("HeroSpartan");
        hero->def = c.def;
        hero->hp = c.hpBefore;
        hero->TakeDamagePlayer(c.hit);
        EXPECT_EQ(hero->hp, c.hpAfter);
        EXPECT_EQ(hero->_dead, c.dead);
        EXPECT_EQ(hero->ske->tint().to32(), (Color32{231, 32, 32, 255}));
        world.destroy(&heroObject());
        frames(1);
    }
}

TEST_F(HeroDamage, DeathIgnoresEverythingUntilRevivalGivesFullHealth) {
    spawn("HeroWarrior");
    ASSERT_EQ(hero->hp, gm->Health);
    hero->def = 0;
    hero->TakeDamagePlayer(40);
    EXPECT_EQ(hero->ske->tint().to32(), (Color32{231, 32, 32, 255}));
    frames(7); // 0.1 s later the flash is over
    EXPECT_EQ(hero->ske->tint().to32(), (Color32{255, 255, 255, 255}));

    hero->NormalAttack();
    hero->TakeDamagePlayer(gm->Health);
    EXPECT_TRUE(hero->_dead);
    EXPECT_TRUE(hero->_atk) << "an attack that was running is not cut";
    EXPECT_EQ(anim(), "die");
    const int hp = hero->hp;
    hero->TakeDamagePlayer(50);
    frames(60); // the combo step's push has run out
    joy->horizotal = 1;
    const float x = heroObject().position().x;
    frames(30);
    for (const char* m : {"NormalAttack", "Skill1Attack", "Jump"})
        heroObject().sendMessage(m);
    EXPECT_EQ(hero->hp, hp);
    EXPECT_NEAR(heroObject().position().x, x, 1e-3f) << "no running while dead";
    EXPECT_EQ(anim(), "die");

    EXPECT_EQ(world.timeScale(), 0) << "the fall stopped the battle under the revival offer";
    gm->Player = &heroObject();
    gm->Revival(); // the battle's revival lets time run and stands its hero up
    EXPECT_FALSE(hero->_dead);
    EXPECT_FALSE(hero->_atk);
    EXPECT_EQ(hero->hp, gm->Health);
    EXPECT_EQ(anim(), "stand");
    frames(1);
    EXPECT_GT(heroObject().position().x, x) << "moves again at once";
    joy->horizotal = 0;
    frames(1);
    hero->Jump();
    EXPECT_FALSE(hero->_ground);
}

} // namespace
} // namespace gb
