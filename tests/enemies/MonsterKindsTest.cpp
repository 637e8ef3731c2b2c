// What the mutant, the archers and the fliers do differently from the
// walker: who a hit knocks back, the mutant's lunge, the archers' shots and
// the fire mage's flame, the fliers' bobbing, dive, summons and healing.

#include "enemies/EnemyBow.h"
#include "enemies/EnemyFixture.h"
#include "enemies/EnemyFly.h"
#include "enemies/EnemyMutan.h"

#include <cmath>

namespace gb {
namespace {

class MonsterKinds : public test::EnemyTest {
protected:
    // The battle is made here and not by the first monster(), so tests can set gm's damage before
    // a monster exists.
    MonsterKinds() { battle()->XacSuatSkill12 = -10; } // no critical hits: the rolls below are known

    // Next rolls of a plain hit: critical, extra, then a walker's or mutant's stagger.
    static void nextStaggerIs(bool zero) {
        // Two rolls are drawn and dropped to reach the third, in the order a plain hit draws them.
        // Anything that rolls between this call and the hit would shift the result.
        seedSoThat([zero] {
            random::range(0, 99);
            random::range(0, 4);
            return (random::range(0, 5) == 0) == zero;
        });
    }
    const TrackEntry& entry(Monster& m) { return *m.ske->current(0); }
    std::size_t activeTweens() const { return tweens->activeCount(); }
};

TEST_F(MonsterKinds, WhichHitsKnockBackAndLift) {
    // stagger and moved are separate columns because a skill can knock back without the roll, as
    // skill 1 does to the walker and skill 3 to each kind listed with it.
    const struct {
        const char* kind;
        int skill;
        bool stagger; // the 1-in-6 roll of walkers and mutants comes up 0
        bool moved, lifted;
    } cases[] = {
        {"EnemyWalk1", 0, false, false, false},   {"EnemyWalk1", 1, false, true, true},
        {"EnemyWalk1", 3, false, true, true},     {"EnemyMutan1", 1, false, false, false},
        {"EnemyMutan1", 3, false, true, true},    {"EnemyMutan1", 1, true, true, true},
        {"EnemyMutan2", 0, true, true, false},    {"EnemyBowArcher", 1, false, false, false},
        {"EnemyBowArcher", 3, false, true, true}, {"EnemyFlyDive", 0, false, false, false},
        {"EnemyFlyDive", 3, false, true, false},
    };
    GameObject* far = &hero({60, 0, 0}, false)->gameObject(); // nothing in reach: they only walk
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " skill " + std::to_string(c.skill));
        auto* m = monster<Monster>(c.kind, {0, 0, 0});
        frames(30); // settled on the ground (or bobbing)
        nextStaggerIs(c.stagger);
        // Other tweens may already be running, so a knock-back is read as a rise over this count
        // and not as any tween at all.
        const std::size_t before = activeTweens();
        const float y0 = m->gameObject().position().y;
        m->TakeDamage(10, c.skill);
        EXPECT_EQ(activeTweens() > before, c.moved);
        // _hit marks a stagger only: a walker hit by skill 1 is moved with _hit left false.
        EXPECT_EQ(m->_hit, c.stagger);
        frames(12);
        // rfind with position 0 matches only at the start, so this tests for a prefix.
        if (std::string(c.kind).rfind("EnemyFly", 0) != 0) { // a flier's bobbing hides a lift
            EXPECT_EQ(m->gameObject().position().y - y0 > 0.2f, c.lifted);
        }
        world.destroy(&m->gameObject());
        frames(1);
    }
    world.destroy(far);
}

TEST_F(MonsterKinds, ArchersAndFliersAreKnockedBackOnEveryFourthHitTheySurvive) {
    hero({60, 0, 0}, false);
    for (const char* kind : {"EnemyBowGunner", "EnemyFlySummon"}) {
        SCOPED_TRACE(kind);
        auto* m = monster<Monster>(kind, {0, 0, 0});
        // Nine hits take at most 216, so health can't end the count early.
        m->HP = 1e6f;
        std::vector<int> knocked;
        for (int i = 1; i <= 9; ++i) {
            // Skill 0 has no knock-back of its own, so what shows up here comes from the count
            // alone.
            m->TakeDamage(10, 0);
            if (m->_hit) knocked.push_back(i);
            frames(30); // the knock-back ends
        }
        EXPECT_EQ(knocked, (std::vector<int>{4, 8}));
        m->HP = 5;
        const int counted = m->hit;
        m->TakeDamage(10, 0);
        EXPECT_TRUE(m->_dead);
        EXPECT_EQ(m->hit, counted) << "a killing hit is not counted";
        frames(1);
    }
}

TEST_F(MonsterKinds, TheMutantLungesThreeForwardWithItsVolumeOpenUntilTheAttackEnds) {
    test::HeroStandIn* h = hero({3, 0, 0});
    gm->dameEnemyWalk = 41;
    seedSoThat([] { return random::range(0, 3) != 0; });
    auto* m = monster<EnemyMutan>("EnemyMutan1", {0, 0, 0});
    Collider2D* volume = m->boxDamage->getComponent<Collider2D>();
    framesUntil([&] { return m->checkAt; });
    ASSERT_TRUE(m->checkAt);
    h->gameObject().setPosition({8, 0, 0}); // out of the way: the lunge alone moves it now
    // n starts at the frame checkAt went up and is added to below, so both the opening and the
    // closing of the volume are timed from the start of the attack.
    int n = framesUntil([&] { return volume->enabled(); });
    const float x0 = m->gameObject().position().x;
    EXPECT_NEAR(n / 60.0, 0.3, 2.0 / 60) << "the \"atk\" event of its swing";
    frames(60);
    EXPECT_NEAR(m->gameObject().position().x - x0, 3, 0.05f) << "toward the hero, on its right";
    n += 60 + framesUntil([&] { return !volume->enabled(); });
    EXPECT_NEAR(n / 60.0, m->ske->animationDuration("atk"), 2.0 / 60) << "closed when the swing's time is up";
    EXPECT_EQ(anim(*m), "stand");
    // checkAt outlasts the swing by 1.5 s, so after a swing of 1 s the mutant would be free to
    // move again at 2.5 s.
    const int pause = framesUntil([&] { return !m->checkAt; });
    EXPECT_NEAR(pause / 60.0, 1.5, 2.0 / 60);
}

TEST_F(MonsterKinds, EachShotEventOfTheArchersSpawnsWhereAndHowItSays) {
    const struct {
        const char* kind;
        const char* event;
        const char* shot; // empty: nothing is spawned
        bool second;      // from posShoot2
        bool pushed;
    } cases[] = {
        {"EnemyBowArcher", "atk_ban", "EnemyArrow", false, false},
        {"EnemyBowArcher", "Tenban_atk", "EnemyArrow", false, false},
        {"EnemyBowGunner", "atk", "EnemyBullet", false, true},
        {"EnemyBowTwoGun", "atk1", "EnemyBullet", false, true},
        {"EnemyBowTwoGun", "atk2", "EnemyBullet", true, true},
        {"EnemyBowFire", "atk", "", false, false},
        {"EnemyBowFire", "atk2", "EnemyBullet", true, true}, // a fire mage given a shot would still fire it
        {"EnemyBowGunner", "atk3", "", false, false},
    };
    GameObject* far = &hero({-60, 0, 0}, false)->gameObject();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.event);
        auto* m = monster<EnemyBow>(c.kind, {0, 0, 0});
        // The fire mage gets a shot for both its rows, so the empty result for "atk" comes from
        // how that event is handled and not from a missing shot.
        if (!m->arrow) m->arrow = {"EnemyBullet"};
        frames(1); // it faces the hero on its left
        // The event is handed over directly: with the hero 60 away no attack would run to send it.
        m->State_Event(entry(*m), c.event);
        GameObject* shot = m->obj.get();
        // The first character of c.shot is 0 only when the text is empty, so this asks for a shot
        // exactly where the row names one.
        ASSERT_EQ(shot != nullptr, *c.shot != 0);
        if (!shot) {
            world.destroy(&m->gameObject());
            continue;
        }
        EXPECT_EQ(shot->name(), c.shot);
        // Read before a frame runs, while the shot is still exactly where it was spawned.
        EXPECT_EQ(shot->position(), (c.second ? m->posShoot2 : m->posShoot)->position());
        frames(2);
        // The push is an impulse of 20 to the left, toward the hero: a mass of 2 would give a
        // velocity of -10. A shot that isn't pushed has no sideways speed here.
        const float expected = c.pushed ? -20 / shot->getComponent<Rigidbody2D>()->mass : 0;
        EXPECT_NEAR(shot->getComponent<Rigidbody2D>()->velocity().x, expected, 0.05f);
        pools->give(*shot);
        world.destroy(&m->gameObject());
        frames(1);
    }
    world.destroy(far);
}

TEST_F(MonsterKinds, TheFireMageShowsItsFlameForAllButTheLastPartOfItsCast) {
    test::HeroStandIn* h = hero({2, 0, 0});
    gm->dameEnemyShoot = 17;
    // A roll of 0, one in nine, isn't wanted here; the others lead to the cast.
    seedSoThat([] { return random::range(0, 8) != 0; });
    auto* m = monster<EnemyBow>("EnemyBowFire", {0, 0, 0});
    GameObject* flame = m->gameObject().child(0);
    ASSERT_FALSE(flame->activeSelf());
    framesUntil([&] { return m->checkAt; });
    ASSERT_TRUE(m->checkAt);
    EXPECT_TRUE(flame->activeSelf());
    const float d = m->ske->animationDuration("atk");
    const int shown = framesUntil([&] { return !flame->activeSelf(); });
    // For a cast of 1.4 s the flame shows for 1 s; checkAt then holds for the last 0.4 s and 2 s
    // more, 3.4 s in all.
    EXPECT_NEAR(shown / 60.0, d - 0.4, 2.0 / 60);
    // Braces mean one element of value 17; round brackets would mean 17 zeros.
    EXPECT_EQ(h->hits, std::vector<int>{17}) << "one burn as the flame reached the hero";
    EXPECT_EQ(m->obj.get(), nullptr) << "its \"atk\" event fired no shot";
    const int rest = framesUntil([&] { return !m->checkAt; });
    EXPECT_NEAR(rest / 60.0, 0.4 + 2, 2.0 / 60);
}

TEST_F(MonsterKinds, AFlierBobsDownToAFixedHeightAndBackASecondEachWay) {
    hero({60, 0, 0}, false);
    auto* f = monster<EnemyFly>("EnemyFlyBuff", {0, 0, 0});
    float lowest = 1;
    int atLowest = 0;
    for (int i = 1; i <= 120; ++i) {
        frames(1);
        // Strictly below keeps the first frame at the lowest point, so atLowest tells when it was
        // reached.
        if (f->gameObject().position().y < lowest) {
            lowest = f->gameObject().position().y;
            atLowest = i;
        }
    }
    EXPECT_NEAR(lowest, -0.36f, 1e-3f);
    EXPECT_NEAR(atLowest / 60.0, 1, 2.0 / 60);
    EXPECT_NEAR(f->gameObject().position().y, 0, 0.02f) << "and back up after another second";
    EXPECT_GT(f->gameObject().position().x, 1) << "walking the air toward the hero all the while";
}

TEST_F(MonsterKinds, ADiveCrossesTheHerosPositionToItsMirrorAndClosesAtTheHero) {
    test::HeroStandIn* h = hero({2.5f, 0, 0});
    gm->dameEnemyWalk = 23;
    auto* f = monster<EnemyFly>("EnemyFlyDive", {0, 0, 0});
    Collider2D* volume = f->boxDamage->getComponent<Collider2D>();
    Vec3 start{}; // where it is when the dive begins (one physics step a frame at most)
    // start is no longer updated once checkAt is up, so it holds the last place before the dive,
    // from which the mirror point is worked out.
    framesUntil([&] {
        if (f->checkAt) return true;
        start = f->gameObject().position();
        return false;
    });
    ASSERT_TRUE(f->checkAt);
    const Vec3 divePoint = h->gameObject().position();
    // With the hero at 2.5 and a dive from 1, x comes out at 5 - 1 = 4, as far past the hero as it
    // began before it; the height is the starting one.
    EXPECT_FLOAT_EQ(f->followThroughPosition.x, 2 * divePoint.x - start.x);
    EXPECT_FLOAT_EQ(f->followThroughPosition.y, start.y);
    bool sawMarker = false;
    for (const auto& r : world.roots())
        if (r->name() == "DiveMarker" && r->activeSelf())
            sawMarker = sawMarker || distance(r->position().xy(), f->followThroughPosition) < 1e-4f;
    EXPECT_TRUE(sawMarker) << "a copy of its second child where the dive comes out";
    const float d = f->ske->animationDuration("atk");
    frames(9);
    EXPECT_TRUE(volume->enabled()) << "opened by its \"atk\" event";
    const int toHero = framesUntil([&] { return !volume->enabled(); });
    // The frame in which the dive began and the nine above make 10. The volume closes at half the
    // swing, when the flier is at the hero; the other half carries it to the mirror point.
    EXPECT_NEAR((10 + toHero) / 60.0, d / 2, 2.0 / 60);
    EXPECT_LT(distance(f->gameObject().position().xy(), divePoint.xy()), 0.1f);
    EXPECT_EQ(h->hits, std::vector<int>{23});
    const int out = framesUntil(
        [&] { return distance(f->gameObject().position().xy(), f->followThroughPosition) < 1e-3f; });
    EXPECT_NEAR((10 + toHero + out) / 60.0, d, 3.0 / 60);
    EXPECT_NEAR(f->gameObject().position().y, start.y, 0.05f) << "no bobbing during the dive";
}

TEST_F(MonsterKinds, ADiveGoesOnThroughAKnockBackButTheBobbingStaysPaused) {
    test::HeroStandIn* h = hero({2.5f, 0, 0});
    auto* f = monster<EnemyFly>("EnemyFlyDive", {0, 0, 0});
    Collider2D* volume = f->boxDamage->getComponent<Collider2D>();
    framesUntil([&] { return volume->enabled(); });
    ASSERT_TRUE(volume->enabled());
    // Skill 3 knocks a flier back whatever its hit count, so one hit is enough here.
    f->TakeDamage(10, 3);                    // knocked back mid-dive: the routine stops
    h->gameObject().setPosition({30, 0, 0}); // out of reach from now on: no new dive
    const int n = framesUntil([&] { return !volume->enabled(); }, 120);
    EXPECT_LT(n, 60) << "the dive still reaches where the hero was and closes its volume";
    // Two seconds let the dive and the knock-back die out. The 30 frames after that are long
    // enough to show bobbing, which covers 0.36 in a second.
    frames(120);
    const float y = f->gameObject().position().y;
    frames(30);
    EXPECT_NEAR(f->gameObject().position().y, y, 1e-4f) << "the bobbing is left paused";
}

TEST_F(MonsterKinds, AKnockBackOfAFlierEndsWhatItSummonedOrThrewLast) {
    for (const char* kind : {"EnemyFlySummon", "EnemyFlySummon2"}) {
        SCOPED_TRACE(kind);
        test::HeroStandIn* h = hero({4, 0, 0});
        auto* f = monster<EnemyFly>(kind, {0, 0, 0});
        framesUntil([&] { return f->ObInstan.get() != nullptr; }, 240);
        GameObject* thrown = f->ObInstan.get();
        ASSERT_NE(thrown, nullptr);
        frames(2);
        ASSERT_TRUE(thrown->activeSelf());
        f->TakeDamage(10, 3);
        frames(1);
        // thrown can still be read after the knock-back because it is switched off and not
        // destroyed.
        EXPECT_FALSE(thrown->activeSelf()) << "put away, even one already flying";
        world.destroy(&f->gameObject());
        world.destroy(&h->gameObject());
        frames(1);
    }
}

TEST_F(MonsterKinds, TheHealingFlierHealsEveryHurtWalkerAndMutantByTenAndNoOtherKind) {
    hero({3, 0, 0});
    struct Patient {
        const char* kind;
        float hurt; // below its maximum
        float healed;
    } patients[] = {{"EnemyWalk1", 20, 10},  {"EnemyWalk2", 0, 0},      {"EnemyMutan1", 4, 10},
                    {"EnemyMutan2", 20, 10}, {"EnemyBowArcher", 20, 0}, {"EnemyFlySummon", 20, 0}};
    std::vector<Monster*> field;
    for (const auto& p : patients) {
        // At 43 from the hero none of them is in reach to attack, and at 40 from the healer they
        // show that the healing doesn't need them near.
        auto* m = monster<Monster>(p.kind, {-40, 0, 0});
        m->HP = m->HPGoc - p.hurt;
        field.push_back(m);
    }
    auto* healer = monster<EnemyFly>("EnemyFlyBuff", {0, 0, 0});
    // Read after the healer is made, since monster() runs a frame; the differences below are then
    // the healer's work alone.
    std::vector<float> before;
    for (Monster* m : field)
        before.push_back(m->HP);
    // The heal comes as checkAt goes up, at the start of the cast, so health is compared without
    // waiting for its end.
    framesUntil([&] { return healer->checkAt; });
    ASSERT_TRUE(healer->checkAt);
    for (std::size_t i = 0; i < field.size(); ++i)
        EXPECT_FLOAT_EQ(field[i]->HP - before[i], patients[i].healed) << patients[i].kind;
    EXPECT_GT(field[2]->HP, field[2]->HPGoc) << "4 below the maximum ends 6 above it";
    const int n = framesUntil([&] { return !healer->checkAt; });
    // A cast of 1 s would keep the healer busy for 4 s.
    EXPECT_NEAR(n / 60.0, healer->ske->animationDuration("atk") + 3, 2.0 / 60);
}

} // namespace
} // namespace gb
