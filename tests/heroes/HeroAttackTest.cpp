// The ground combo, the air attack, skills and their events, on the real
// hero templates and skeletons.

#include "heroes/DarkNight.h"
#include "heroes/HeroFixture.h"
#include "heroes/Spartan.h"

namespace gb {
namespace {

using HeroAttack = test::HeroTest;

// Starts attacks on a spawned hero by message or direct call, runs frames until `_atk` falls, and
// checks the animation, its speed, the hit box and the counters. The combo tests run once for each
// hero template, with HeroCase supplying what differs; the others name their heroes themselves. An
// attack has to end before the next can start, because a press during one is refused, so the tests
// wait with framesUntilAttackEnds() between attacks. Facing is set by holding the joystick for a
// frame and then releasing it.
struct HeroCase {
    const char* templateName;
    int attackSound; // the clip a ground press plays
};

class HeroCombo : public test::HeroTest, public ::testing::WithParamInterface<HeroCase> {};

TEST_P(HeroCombo, FivePressesAfterEachStepPlayOneToFourThenOneAgain) {
    sounds(GetParam().attackSound); // only the press sound is in the clip list
    spawn(GetParam().templateName);
    std::vector<std::string> played;
    // The play counter belongs to the audio device, so the test measures from its value here
    // instead of assuming zero.
    int before = soundPlays();
    for (int press = 0; press < 5; ++press) {
        heroObject().sendMessage("NormalAttack");
        played.push_back(anim());
        EXPECT_EQ(hero->ske->timeScale(), 2) << "combo steps play at twice their speed";
        EXPECT_EQ(soundPlays(), before + press + 1);
        framesUntilAttackEnds();
        EXPECT_EQ(hero->ske->timeScale(), 1);
        EXPECT_FALSE(on(hero->boxCombo));
        frames(2);
    }
    EXPECT_EQ(played, (std::vector<std::string>{"combo 1", "combo 2", "combo 3", "combo 4", "combo 1"}));
    // The fifth press wraps the count from 4 back to 1 instead of going on to 5.
    EXPECT_EQ(hero->noOfClicks, 1);
}

TEST_P(HeroCombo, APressDuringAStepIsLostAndTwoSecondsRestartTheCombo) {
    sounds(GetParam().attackSound);
    spawn(GetParam().templateName);
    hero->NormalAttack();
    const int plays = soundPlays();
    frames(3);
    hero->NormalAttack(); // still in combo 1
    EXPECT_EQ(hero->noOfClicks, 1);
    EXPECT_EQ(soundPlays(), plays);
    EXPECT_EQ(anim(), "combo 1");
    framesUntilAttackEnds();

    // More than 2 s after the last press the counter is back to 0.
    frames(125);
    // 125 frames are about 2.08 s, and they are counted from the end of the step, so the limit has
    // passed whichever press it is measured from.
    EXPECT_EQ(hero->noOfClicks, 0);
    hero->NormalAttack();
    EXPECT_EQ(anim(), "combo 1");
}

INSTANTIATE_TEST_SUITE_P(BothHeroes, HeroCombo,
                         ::testing::Values(HeroCase{"HeroSpartan", 1}, HeroCase{"HeroWarrior", 2}),
                         [](const auto& info) { return std::string(info.param.templateName); });

TEST_F(HeroAttack, AirAttackKeepsItsBoxOnUntilLandingWhileTheHeroSteers) {
    float at = 0;
    for (const auto& [name, scale] : {std::pair{"HeroSpartan", 2.f}, std::pair{"HeroWarrior", 1.f}}) {
        SCOPED_TRACE(name);
        // spawn() points `hero` at the new object, so the helpers follow it; the two heroes stand
        // at x = 10 and x = 20.
        spawn(name, {at += 10, 0, 0});
        hero->Jump();
        frames(4);
        hero->NormalAttack();
        EXPECT_TRUE(hero->_atk);
        EXPECT_EQ(anim(), "atk in air");
        EXPECT_EQ(hero->ske->timeScale(), scale);
        EXPECT_TRUE(on(hero->boxCombo));
        EXPECT_EQ(hero->noOfClicks, 0) << "the air attack is no combo step";

        // `_atk` falls when the animation's first loop ends, which is before the landing, so the
        // box must outlast the flag.
        framesUntilAttackEnds();
        ASSERT_FALSE(hero->_ground) << "the first loop ends in the air";
        EXPECT_TRUE(on(hero->boxCombo));
        joy->horizotal = -1; // steering again, still attacking
        const float x = heroObject().position().x;
        frames(1);
        EXPECT_LT(heroObject().position().x, x);
        EXPECT_EQ(heroObject().localScale().x, -1);
        EXPECT_TRUE(on(hero->boxCombo));
        EXPECT_EQ(anim(), "atk in air");

        framesUntil([&] { return hero->_ground; });
        // The box and the speed are checked one frame after `_ground` comes back, to give the
        // hero's own logic a frame to react to the landing.
        frames(1);
        EXPECT_FALSE(on(hero->boxCombo));
        EXPECT_EQ(hero->ske->timeScale(), 1);
        // The stick is still held left, so the hero goes straight into running and not into
        // "stand".
        EXPECT_EQ(anim(), "move");
        joy->horizotal = 0;
        // The old hero goes, with a frame to settle, before the next one spawns, so two heroes
        // never answer the same joystick.
        world.destroy(&heroObject());
        frames(1);
    }
}

TEST_F(HeroAttack, SkillsAskTheBattleOnlyFromTheGroundAndOutsideAnAttack) {
    spawn("HeroWarrior");
    // The requests are counted from here, so a refused skill shows as an unchanged number.
    const int calls = gm->hoiSkillCalls;
    hero->NormalAttack(); // busy
    heroObject().sendMessage("Skill1Attack");
    EXPECT_EQ(gm->hoiSkillCalls, calls);
    EXPECT_EQ(anim(), "combo 1");
    framesUntilAttackEnds();
    frames(2);

    hero->Jump(); // in the air
    frames(2);
    for (const char* m : {"Skill1Attack", "Skill2Attack", "Skill3Attack"})
        heroObject().sendMessage(m);
    EXPECT_EQ(gm->hoiSkillCalls, calls);
    EXPECT_EQ(anim(), "jump");
    framesUntil([&] { return hero->_ground; });
    frames(2);

    // On the ground with too little mana: asked, and the skill plays anyway.
    gm->Mana = 0;
    heroObject().sendMessage("Skill2Attack");
    EXPECT_EQ(gm->hoiSkillCalls, calls + 1);
    EXPECT_EQ(anim(), "skill 2");
    EXPECT_TRUE(hero->_atk);
    EXPECT_FLOAT_EQ(hero->ske->timeScale(), 1.5f);
}

// Each "skill2"-family event opens boxCombo for one 0.05 s pulse.
TEST_F(HeroAttack, WarriorSkillTwoPulsesItsBoxOncePerEvent) {
    spawn("HeroWarrior");
    hero->Skill2Attack();
    int pulses = 0, onFrames = 0;
    bool was = false;
    while (hero->_atk) {
        frames(1);
        const bool now = on(hero->boxCombo);
        // Counts only changes from off to on. Two pulses that ran together would count as one, so
        // a total of 4 also shows that the box closes between events.
        if (now && !was) ++pulses;
        onFrames += now;
        was = now;
    }
    EXPECT_EQ(pulses, 4);
    EXPECT_LE(onFrames, 4 * 3); // 0.05 s is three frames at most
    EXPECT_FALSE(on(hero->boxCombo));
    // The cast relies on the HeroWarrior template carrying a DarkNight, whose extra box must be
    // off as well.
    EXPECT_FALSE(on(static_cast<DarkNight*>(hero)->boxComboThuong));
}

TEST_F(HeroAttack, SpartanSkillOneEffectFollowsTheFacingAndSkillThreeNever) {
    spawn("HeroSpartan");
    joy->horizotal = -1;
    // One frame with the stick held turns the hero; the next, with it released, stops the run and
    // keeps the facing.
    frames(1);
    joy->horizotal = 0;
    frames(1);
    ASSERT_EQ(hero->facing(), -1);

    hero->Skill1Attack();
    framesUntil([&] { return static_cast<bool>(hero->obSkill1); });
    // The wait gives up at its frame limit, so this stops the test before an empty reference is
    // used.
    ASSERT_TRUE(hero->obSkill1);
    // The raw pointer is kept past the end of the skill to show later that the effect is hidden
    // and reused, not made anew.
    GameObject* fx1 = hero->obSkill1.get();
    EXPECT_EQ(fx1->localScale().x, -1);
    // Without a parent the effect inherits no mirroring from the hero, so its own scale has to
    // carry the facing.
    EXPECT_EQ(fx1->parent(), nullptr);
    EXPECT_EQ(fx1->position().z, -1);
    EXPECT_NEAR(fx1->position().x, hero->posSkill1->position().x, 1e-4f);
    EXPECT_LT(fx1->position().x, heroObject().position().x) << "the anchor mirrors with the hero";
    framesUntilAttackEnds();
    frames(60);
    EXPECT_FALSE(fx1->activeSelf()) << "the effect hides itself";

    // Facing right now: the same instance comes back, turned the other way.
    joy->horizotal = 1;
    frames(1);
    joy->horizotal = 0;
    frames(1);
    hero->Skill1Attack();
    // obSkill1 is already set from the first use, so this waits for the object to become active
    // again.
    framesUntil([&] { return fx1->activeSelf(); });
    EXPECT_EQ(hero->obSkill1.get(), fx1);
    EXPECT_EQ(fx1->localScale().x, 1);
    framesUntilAttackEnds();
    frames(2);

    // The hero turns left again because a scale of 1 would prove nothing while facing right;
    // facing left, it shows that the third skill's effect ignores the facing.
    joy->horizotal = -1;
    frames(1);
    joy->horizotal = 0;
    frames(1);
    hero->Skill3Attack();
    framesUntil([&] { return static_cast<bool>(hero->obSkill3); });
    ASSERT_TRUE(hero->obSkill3);
    EXPECT_EQ(hero->obSkill3->localScale().x, 1);
    framesUntilAttackEnds();
}

} // namespace
} // namespace gb
