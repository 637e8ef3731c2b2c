// Running, facing, the jump and the speed skill, on the real hero templates.

#include "heroes/HeroFixture.h"

namespace gb {
namespace {

using HeroSetUp = test::HeroTest;

class HeroMovement : public test::HeroTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(HeroMovement, RunsOneTenthAFrameTurnsAndStopsOnRelease) {
    spawn(GetParam());
    const float x0 = heroObject().position().x;
    joy->horizotal = 1;
    frames(10);
    EXPECT_NEAR(heroObject().position().x - x0, 1.0f, 1e-3f);
    EXPECT_EQ(heroObject().localScale().x, 1);
    EXPECT_EQ(anim(), "move");
    EXPECT_NEAR(hero->ske->current(0)->trackTime(), 10 / 60.0, 1e-3)
        << "a loop asked for again is not restarted";

    joy->horizotal = -1;
    frames(1);
    EXPECT_EQ(heroObject().localScale().x, -1);
    EXPECT_NEAR(heroObject().position().x - x0, 0.9f, 1e-3f);

    joy->horizotal = 0;
    const float x1 = heroObject().position().x;
    frames(1); // stops in the very frame of the release
    EXPECT_NEAR(heroObject().position().x, x1, 1e-4f);
    EXPECT_EQ(anim(), "stand");
    EXPECT_EQ(heroObject().localScale().x, -1);
    EXPECT_EQ(heroObject().localScale().y, 1);
}

TEST_P(HeroMovement, JumpLeavesTheGroundOnceAndIsRefusedInTheAirInAnAttackAndWhenDead) {
    spawn(GetParam());
    Rigidbody2D* body = hero->rigi.get();
    heroObject().sendMessage("Jump");
    EXPECT_FALSE(hero->_ground);
    EXPECT_TRUE(hero->checkJump);
    EXPECT_EQ(anim(), "jump");
    EXPECT_NEAR(body->velocity().y, 9.f / body->mass, 1e-3f); // the impulse highJump
    frames(3); // still overlapping the ground at take-off: counted as airborne
    EXPECT_FALSE(hero->_ground);
    frames(4);
    EXPECT_FALSE(hero->checkJump);

    // In the air: no second jump.
    const float vy = body->velocity().y;
    hero->Jump();
    EXPECT_EQ(body->velocity().y, vy);

    // The jump's height under twice the gravity while rising, and the landing.
    float top = 0;
    const int airFrames = framesUntil([&] {
        top = std::max(top, heroObject().position().y);
        return hero->_ground;
    });
    EXPECT_NEAR(top, 2.0f, 0.25f);
    EXPECT_LT(airFrames, 60);

    // During an attack.
    frames(2);
    hero->NormalAttack();
    ASSERT_TRUE(hero->_atk);
    hero->Jump();
    EXPECT_TRUE(hero->_ground);
    EXPECT_EQ(anim(), "combo 1");
    EXPECT_NEAR(body->velocity().y, 0.f, 0.2f);
    framesUntilAttackEnds();
    frames(2);

    // Dead.
    hero->def = 0;
    hero->TakeDamagePlayer(hero->hp + 1);
    ASSERT_TRUE(hero->_dead);
    hero->Jump();
    EXPECT_TRUE(hero->_ground);
    EXPECT_EQ(anim(), "die");
    EXPECT_NEAR(body->velocity().y, 0.f, 0.2f);
}

INSTANTIATE_TEST_SUITE_P(BothHeroes, HeroMovement, ::testing::Values("HeroSpartan", "HeroWarrior"));

TEST_F(HeroSetUp, SpeedSkillBoughtInRowFourAddsItsPercentage) {
    struct Case {
        const char* hero;
        const char* key;
        int choice;
        float perFrame;
    };
    for (const Case c :
         {Case{"HeroSpartan", "char0skill4", 7, 0.12f}, Case{"HeroWarrior", "char1skill4", 7, 0.12f},
          Case{"HeroSpartan", "char0skill4", 8, 0.1f}}) {
        SCOPED_TRACE(std::string(c.hero) + " " + c.key + "=" + std::to_string(c.choice));
        prefs_->setInt(c.key, c.choice);
        battle()->XacSuatSkill7 = 20;
        spawn(c.hero);
        EXPECT_FLOAT_EQ(hero->speed, c.perFrame);
        const float x0 = heroObject().position().x;
        joy->horizotal = 1;
        frames(10);
        joy->horizotal = 0;
        EXPECT_NEAR(heroObject().position().x - x0, 10 * c.perFrame, 1e-3f);
        world.destroy(&heroObject());
        prefs_->setInt(c.key, 0);
        frames(1);
    }
}

} // namespace
} // namespace gb
