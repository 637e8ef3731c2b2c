// The hero reaches the battle only through its context: with a stand-in for
// the battle, every report it makes is seen with its values and its moment.

#include "heroes/HeroFixture.h"
#include "support/FakeBattle.h"

#include <algorithm>

namespace gb {
namespace {

class HeroAlone : public test::HeroTest {
protected:
    test::FakeBattle battle; // made after the world, so the hero meets it
    int count(const std::string& event) const {
        return static_cast<int>(std::count(battle.events.begin(), battle.events.end(), event));
    }
};

TEST_F(HeroAlone, ReportsHitsAndDeathThenRevivesToTheBattlesHealth) {
    struct Case {
        const char* hero;
        int offerFrames; // death to the revival offer: 1.5 s or 1.0 s of game time
    };
    for (const Case c : {Case{"HeroSpartan", 90}, Case{"HeroWarrior", 60}}) {
        SCOPED_TRACE(c.hero);
        battle.events.clear();
        battle.shown.clear();
        battle.n.Health = 500;
        spawn(c.hero);
        hero->def = 50;
        hero->hp = 100;
        hero->TakeDamagePlayer(30); // 30 x 100 / 150 = 20
        ASSERT_EQ(battle.events, std::vector<std::string>{"heroHealth 80"});
        ASSERT_EQ(battle.shown.size(), 1u);
        EXPECT_EQ(battle.shown[0].kind, HitNumber::HeroLoss);
        EXPECT_EQ(battle.shown[0].count, 20) << "the loss after defence";
        EXPECT_EQ(battle.shown[0].at, hero->posTruHP->position().xy());

        hero->TakeDamagePlayer(150); // -100 of 80 left
        EXPECT_EQ(battle.events.back(), "heroHealth -20") << "the battle clamps what it shows";
        const int frames = framesUntil([&] { return count("heroDied") > 0; });
        EXPECT_EQ(frames, c.offerFrames);
        hero->TakeDamagePlayer(10); // the dead take no more hits
        EXPECT_EQ(battle.events.back(), "heroDied");

        hero->Revival();
        EXPECT_EQ(hero->hp, 500);
        EXPECT_EQ(battle.events.back(), "heroHealth 500");
        world.destroy(&heroObject());
        this->frames(1);
    }
}

TEST_F(HeroAlone, AsksForItsSkillsWhateverTheManaAndShakesTheCameraOnStrongHits) {
    battle.n.Mana = 0; // the battle, not the hero, decides what a skill costs
    spawn("HeroSpartan");
    heroObject().sendMessage("Skill1Attack");
    EXPECT_EQ(battle.events, std::vector<std::string>{"skill 1"});
    EXPECT_EQ(anim(), "skill 1");
    framesUntilAttackEnds();
    EXPECT_EQ(count("shake"), 1) << "the skill's strike";
}

} // namespace
} // namespace gb
