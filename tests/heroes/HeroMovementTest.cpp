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
    // The impulse highJump lands with the next physics step.
    EXPECT_NEAR(body->velocity().y, 0.f, 1e-3f);
    frames(1);
    EXPECT_NEAR(body->velocity().y, 9.f / body->mass, 1.f);
    frames(2); // still overlapping the ground at take-off: counted as airborne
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

// The jump as the rules have it, frame by frame: 60 frames a second, a
// physics step every 0.02 s of game time before each frame's logic, the
// press after the frame's steps (where the battle's buttons deliver it), the
// impulse landing at the next step, gravity times the body's scale in each
// step and the extra rising or falling pull in each frame's logic. Returns
// the highest point above the take-off.
double simulatedJumpApex(long framesBeforePress, const HeroController& h, const Rigidbody2D& body, float g) {
    constexpr double frame = GameTime::kFrameSeconds;
    constexpr float step = GameTime::kFixedStep;
    double accumulator = 0;
    auto stepsThisFrame = [&] {
        int n = 0;
        accumulator += frame;
        while (accumulator + 1e-9 >= step) {
            accumulator -= step;
            ++n;
        }
        return n;
    };
    for (long i = 0; i <= framesBeforePress; ++i) // up to the frame of the press, standing
        stepsThisFrame();
    double v = 0, y = 0, top = 0, pending = h.highJump / body.mass;
    auto frameLogic = [&] {
        if (v > 0) v += g * (h.lowJumpMultiplier - 1) * frame;
        if (v < 0) v += g * (h.fallMultiplier - 1) * frame;
    };
    frameLogic(); // the frame of the press: v is still 0
    while (y >= 0) {
        for (int n = stepsThisFrame(); n > 0; --n) {
            v += pending;
            pending = 0;
            v += step * g * body.gravityScale;
            y += step * v;
        }
        top = std::max(top, y);
        frameLogic();
    }
    return top;
}

// Presses "Jump" where the interface delivers presses: after the frame's
// physics steps, before the frame logic.
struct PressBeforeFrameLogic : WorldSystem {
    GameObject* target = nullptr;
    void beforeUpdate() override {
        if (target) target->sendMessage("Jump");
        target = nullptr;
    }
};

TEST_P(HeroMovement, JumpPeaksWhereTheRulesPutIt) {
    auto* press = world.addSystem(std::make_unique<PressBeforeFrameLogic>());
    spawn(GetParam());
    const Rigidbody2D& body = *hero->rigi.get();
    const float y0 = heroObject().position().y;
    const long before = static_cast<long>(world.time().frameCount);
    const double expected = simulatedJumpApex(before, *hero, body, physics->gravity().y);
    press->target = &heroObject();
    frames(1);
    ASSERT_TRUE(hero->checkJump);
    float top = y0;
    framesUntil([&] {
        top = std::max(top, heroObject().position().y);
        return hero->_ground && !hero->checkJump;
    });
    EXPECT_NEAR(top - y0, expected, expected * 0.01);
    EXPECT_GT(expected, 1.9); // well clear of the 1.5-high platforms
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
