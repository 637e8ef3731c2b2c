// Hits on a monster: critical and plain damage, the numbers shown, death
// exactly once, knock-backs, healing by the others and health by level.

#include "enemies/EnemyFixture.h"

#include <cmath>
#include <set>

namespace gb {
namespace {

// Tests set XacSuatSkill12 from these constants to fix the critical roll, so the damage of a hit
// can be worked out beforehand.
class MonsterHits : public test::EnemyTest {
protected:
    static constexpr int kAlwaysCritical = 90; // +10: every roll of 0-99 is below
    // -10 + 10 is 0, and no roll of 0-99 is below 0.
    static constexpr int kNeverCritical = -10;
};

TEST_F(MonsterHits, CriticalHitsTakeOneAndAHalfRoundedHalfToEven) {
    EnemyWalk* m = monster("EnemyWalk1", {0, 0, 0});
    gm->XacSuatSkill12 = kAlwaysCritical;
    // 3 and 5 are both needed: rounding halves up would turn 4.5 into 5, and cutting the fraction
    // off would turn 7.5 into 7.
    const struct { int heath, damage; } cases[] = {{10, 15}, {3, 4}, {5, 8}}; // 4.5 -> 4, 7.5 -> 8
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heath);
        const float before = m->HP;
        m->TakeDamage(c.heath, 0);
        EXPECT_FLOAT_EQ(before - m->HP, static_cast<float>(c.damage));
        ASSERT_FALSE(shown("TestNumberCrit").empty());
        // No frame runs between the hits, so the earlier numbers are still there and the newest is
        // the last one.
        EXPECT_EQ(shown("TestNumberCrit").back(), std::to_string(-c.damage));
    }
    EXPECT_TRUE(shown("TestNumberHit").empty());
}

TEST_F(MonsterHits, PlainHitsAddZeroToFourAndShowWhatTheyTake) {
    EnemyWalk* m = monster("EnemyWalk1", {0, 0, 0});
    gm->XacSuatSkill12 = kNeverCritical;
    // Sixty hits take at most 1440, so it survives them all. A float still holds whole numbers
    // exactly at this size, which keeps the subtraction below exact.
    m->HP = 1e6f;
    std::set<int> seen;
    // The chance of missing one given extra in 60 rolls is 0.8^60, about 1.5 in a million, and the
    // fixture's fixed seed makes each run draw the same rolls.
    for (int i = 0; i < 60; ++i) {
        const float before = m->HP;
        m->TakeDamage(20, 0);
        const int taken = static_cast<int>(before - m->HP);
        EXPECT_GE(taken, 20);
        EXPECT_LE(taken, 24);
        EXPECT_EQ(shown("TestNumberHit").back(), std::to_string(-taken));
        seen.insert(taken);
    }
    EXPECT_EQ(seen.size(), 5u) << "every extra from 0 to 4 comes up";
    EXPECT_TRUE(shown("TestNumberCrit").empty());
}

TEST_F(MonsterHits, ExactlyZeroHealthKillsAndTheDeathStepsRunOnce) {
    EnemyWalk* survivor = monster("EnemyWalk1", {-4, 0, 0});
    EnemyWalk* m = monster("EnemyWalk1", {0, 0, 0});
    gm->XacSuatSkill12 = kAlwaysCritical;
    // Set to the two monsters on the field: one counted death leaves 1, while death steps run
    // twice would leave 0.
    gm->monsterCurrent = 2;
    // A critical 10 takes 15, so 16 leaves the survivor at 1 and the 15 given to the other lands
    // exactly on 0.
    survivor->HP = 16;
    survivor->TakeDamage(10, 0);
    EXPECT_FLOAT_EQ(survivor->HP, 1);
    EXPECT_FALSE(survivor->_dead);

    m->HP = 15;
    // Both places are noted before the hits: loot falls at posTakeDame with z set to 0, the death
    // effect at the monster's own position.
    const Vec3 lootAt = m->posTakeDame->position();
    const Vec3 at = m->gameObject().position();
    m->TakeDamage(10, 0); // two hits in the frame of the death
    m->TakeDamage(10, 0);
    // 0 and not -15: the second hit finds it dead and takes nothing.
    EXPECT_FLOAT_EQ(m->HP, 0);
    EXPECT_TRUE(m->_dead);
    EXPECT_EQ(gm->killsCounted, 1);
    EXPECT_EQ(gm->monsterCurrent, 1);
    EXPECT_EQ(shown("TestNumberCrit").size(), 2u) << "the survivor's hit and the killing one";
    ASSERT_EQ(countNamed("TestLoot"), 1u);
    ASSERT_EQ(countNamed("EffectDie"), 1u);
    for (const auto& r : world.roots()) {
        if (!r->activeSelf()) continue; // waiting in its pool
        if (r->name() == "TestLoot") {
            EXPECT_EQ(r->position(), (Vec3{lootAt.x, lootAt.y, 0}));
        }
        if (r->name() == "EffectDie") {
            EXPECT_EQ(r->position(), at);
        }
    }

    frames(1);
    std::vector<EnemyWalk*> alive;
    world.findObjectsOfType(alive);
    ASSERT_EQ(alive.size(), 1u) << "removed at the end of the frame";
    EXPECT_EQ(alive[0], survivor);
    frames(61);
    EXPECT_EQ(countNamed("EffectDie"), 0u) << "the death effect lasts 1 s";
}

TEST_F(MonsterHits, KnockBacksGoAwayFromTheHeroAndSkillsOneAndThreeLift) {
    struct Case {
        int skill;
        bool stagger; // the 1-in-6 roll comes up 0
        float heroX;
        float dx, dy;
    };
    // Skills 1 and 3 knock back whatever the roll, 0 and 2 only on a stagger. dx points away from
    // the hero: with the hero at -3 it is +0.5, at 3 it is -0.5.
    const Case cases[] = {
        {1, false, -3, 0.5f, 0.5f}, {3, false, -3, 0.5f, 0.5f},
        {1, true, -3, 0.5f, 0.5f},  {0, true, -3, 0.5f, 0},
        {2, true, 3, -0.5f, 0},     {0, false, -3, 0, 0},
        {2, false, -3, 0, 0},       {3, false, 3, -0.5f, 0.5f},
        {0, true, 0, 0.5f, 0}, // at the hero's x: right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("skill " + std::to_string(c.skill) + (c.stagger ? " stagger" : "") + " hero at " +
                     std::to_string(c.heroX));
        GameObject* h = &hero({c.heroX, 0, 0}, false)->gameObject();
        EnemyWalk* m = monster("EnemyWalk1", {0, 0, 0});
        m->speed = 0; // stands still, so only a knock-back moves it
        gm->XacSuatSkill12 = kNeverCritical;
        frames(30);
        const Vec3 p0 = m->gameObject().position();
        // The critical and extra rolls come before the stagger roll, and the critical one is drawn
        // even when it can't succeed, so the lambda draws and drops both in that order. A roll
        // added to or taken out of TakeDamage has to be mirrored here.
        seedSoThat([&] {
            random::range(0, 99);
            random::range(0, 4);
            return (random::range(0, 5) == 0) == c.stagger;
        });
        m->TakeDamage(5, c.skill);
        EXPECT_EQ(m->_hit, c.stagger);
        frames(24); // 0.4 s
        const Vec3 p = m->gameObject().position();
        EXPECT_NEAR(p.x - p0.x, c.dx, 2e-3f);
        EXPECT_NEAR(p.y - p0.y, c.dy, 2e-3f);
        EXPECT_FALSE(m->_hit);
        world.destroy(&m->gameObject());
        world.destroy(h);
        frames(1);
    }
}

TEST_F(MonsterHits, AKnockBackStopsTheAttackAndHoldsCheckAtUntilItEnds) {
    // Already in reach where the monster appears, so the attack starts within the first frames.
    test::HeroStandIn* h = hero({1.2f, 0, 0});
    seedSoThat([] { return random::range(0, 3) != 0; }); // the routine attacks
    EnemyWalk* m = monster("EnemyWalk2", {0, 0, 0});
    frames(5);
    ASSERT_TRUE(m->checkAt);
    ASSERT_TRUE(world.scheduler().running(m->coroutineAtk));
    ASSERT_EQ(anim(*m), "atk");
    ASSERT_FLOAT_EQ(m->ske->timeScale(), m->SpeedAtk);

    h->gameObject().setPosition({20, 0, 0}); // out of reach: only checkAt keeps it from walking
    gm->XacSuatSkill12 = kNeverCritical;
    const Vec3 p0 = m->gameObject().position();
    m->TakeDamage(5, 1);
    // Checked with no frame in between: TakeDamage itself stops the routine.
    EXPECT_FALSE(world.scheduler().running(m->coroutineAtk));
    // The knock-back lasts 0.4 s, 24 frames: checkAt is held for 23 and let go on the next.
    for (int i = 0; i < 23; ++i) {
        frames(1);
        ASSERT_TRUE(m->checkAt) << "frame " << i;
    }
    frames(1);
    EXPECT_FALSE(m->checkAt);
    const Vec3 p = m->gameObject().position();
    EXPECT_NEAR(p.x - p0.x, -0.5f, 1e-4f) << "away from the hero, no walking meanwhile";
    EXPECT_NEAR(p.y - p0.y, 0.5f, 1e-4f);
    EXPECT_EQ(anim(*m), "hit");
    EXPECT_FLOAT_EQ(m->ske->timeScale(), m->SpeedAtk) << "the cut attack never set the rate back";
    EXPECT_TRUE(h->hits.empty());

    frames(10);
    EXPECT_GT(m->gameObject().position().x, p.x) << "walks to the hero again";
    EXPECT_EQ(anim(*m), "move");
}

TEST_F(MonsterHits, AKnockBackDuringABackOffEndsTheBackOffSlide) {
    hero({-1.2f, 0, 0});
    seedSoThat([] { return random::range(0, 3) == 0; }); // the routine backs off
    EnemyWalk* m = monster("EnemyWalk1", {0, 0, 0});
    framesUntil([&] { return m->checkAt; });
    ASSERT_EQ(anim(*m), "move2");
    frames(20); // well into the 1 s slide
    gm->XacSuatSkill12 = kNeverCritical;
    const float x0 = m->gameObject().position().x;
    m->TakeDamage(5, 1); // skill 1 always knocks back
    float last = x0, biggestStep = 0;
    auto watch = [&] {
        const float x = m->gameObject().position().x;
        // The knock-back averages about 0.02 a frame, 0.5 over 24, so a slide still running that
        // pulled the monster back to its own path would stand out against the 0.05 limit.
        biggestStep = std::max(biggestStep, std::abs(x - last));
        last = x;
    };
    framesUntil([&] {
        watch();
        return !m->checkAt;
    });
    EXPECT_NEAR(m->gameObject().position().x, x0 + 0.5f, 1e-4f) << "only the knock-back moved it";
    // 20 frames before the hit, 24 of knock-back and these 20 make 64, past the 60 of the slide.
    for (int i = 0; i < 20; ++i) { // the rest of the slide's second
        frames(1);
        watch();
    }
    EXPECT_LT(biggestStep, 0.05f) << "no snap once the knock-back has ended";
}

TEST_F(MonsterHits, HealingRaisesOnlyHurtLivingMonstersByTenPastTheirMaximum) {
    using Observer::EventDispatcher;
    using Observer::EventID;
    EnemyWalk* hurt = monster("EnemyWalk1", {0, 0, 0});
    EnemyWalk* whole = monster("EnemyWalk2", {4, 0, 0});
    EnemyWalk* dying = monster("EnemyWalk1", {8, 0, 0});
    ASSERT_EQ(EventDispatcher::Instance().listeners().at(EventID::OnHealing).size(), 3u);
    // 4 below the maximum plus 10 ends 6 above it: healing isn't capped.
    hurt->HP = hurt->HPGoc - 4;
    gm->XacSuatSkill12 = kAlwaysCritical;
    // Killed in this frame, it is still listed as a listener when the event goes out, so its
    // callback has to pass it over.
    dying->HP = 1;
    dying->TakeDamage(10, 0); // dead, removed at the end of the frame

    EventDispatcher::Instance().PostEvent(EventID::OnHealing);
    EXPECT_FLOAT_EQ(hurt->HP, hurt->HPGoc + 6);
    EXPECT_FLOAT_EQ(whole->HP, whole->HPGoc);
    EXPECT_LE(dying->HP, 0);
    EXPECT_NE(hurt->gameObject().findChild("RecoveryEnemy"), nullptr);
    EXPECT_EQ(whole->gameObject().findChild("RecoveryEnemy"), nullptr);
    EXPECT_EQ(dying->gameObject().findChild("RecoveryEnemy"), nullptr);

    frames(1);
    EXPECT_EQ(EventDispatcher::Instance().listeners().at(EventID::OnHealing).size(), 2u)
        << "a removed monster's callback goes with it";
    EventDispatcher::Instance().PostEvent(EventID::OnHealing);
    EXPECT_FLOAT_EQ(hurt->HP, hurt->HPGoc + 6) << "above its maximum, no longer hurt";
    frames(121);
    EXPECT_EQ(hurt->gameObject().findChild("RecoveryEnemy"), nullptr) << "the effect lasts 2 s";
}

TEST_F(MonsterHits, DeeperLevelsAddFiveHundredTimesTheRootOfTheLevel) {
    // Level 0 adds nothing, so this monster gives the base. The level is read as a monster is
    // made, so the preference must be set first.
    prefs_->setInt("level", 0);
    const float base = monster("EnemyWalk2", {0, 0, 0})->HPGoc;
    for (int level : {1, 4, 16}) {
        prefs_->setInt("level", level);
        EnemyWalk* m = monster("EnemyWalk2", {0, 0, 0});
        // Level 1 adds 500, 4 adds 1000 and 16 adds 2000.
        EXPECT_FLOAT_EQ(m->HPGoc, base + 500 * std::sqrt(static_cast<float>(level))) << level;
        EXPECT_FLOAT_EQ(m->HP, m->HPGoc);
    }
}

} // namespace
} // namespace gb
