// A monster on its own: facing and walking, the attack that opens its hit
// volume on the skeleton's events, and the back-off.

#include "enemies/EnemyFixture.h"

namespace gb {
namespace {

using MonsterBehaviour = test::EnemyTest;

// The hero changes place from case to case while the monster starts at 0, so left, level and right
// are each covered. Scale 1 faces left and -1 faces right, which is why scale and direction have
// opposite signs in each row.
TEST_F(MonsterBehaviour, WalksTowardTheHeroFacingItAndGoesRightAtTheHerosOwnX) {
    const struct {
        float heroX;
        float scale, direction;
    } cases[] = {{-3, 1, -1}, {0, -1, 1}, {3, -1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heroX);
        // Without a body the hero has no collider, so nothing is there for the monster's sight to
        // meet and checkAt stays false even at x 0.
        GameObject* h = &hero({c.heroX, 0, 0}, false)->gameObject();
        EnemyWalk* m = monster("EnemyWalk1", {0, 0, 0});
        // monster() has already run one frame, in which it may have walked; starting again from 0
        // lets the position below be read as the distance of one step.
        m->gameObject().setPosition({0, 0, 0});
        // One physics step: the walk is the body's, carried by the step.
        m->fixedUpdate();
        physics->fixedStep(GameTime::kFixedStep);
        EXPECT_EQ(m->gameObject().localScale().x, c.scale);
        EXPECT_NEAR(m->gameObject().position().x, c.direction * m->speed * GameTime::kFixedStep, 1e-6f);
        EXPECT_EQ(anim(*m), "move");
        EXPECT_FALSE(m->checkAt);
        world.destroy(&m->gameObject());
        world.destroy(h);
        // Lets the pending removals happen, so the next case finds only its own hero under the
        // tag.
        frames(1);
    }
}

TEST_F(MonsterBehaviour, WalksItsFullSpeedEveryStepAndStandsStillOnceItStrikes) {
    // Ground friction takes nothing off a walk, and none of it carries on into the strike.
    for (const char* kind : {"EnemyWalk1", "EnemyWalk2"}) {
        SCOPED_TRACE(kind);
        test::HeroStandIn* h = hero({0, 0, 0});
        // A roll of 0, one chance in four, would make the monster back off instead of attack once
        // it is in reach.
        seedSoThat([] { return random::range(0, 3) != 0; });
        EnemyWalk* m = monster(kind, {6, 0, 0});
        ASSERT_NE(m, nullptr);
        frames(3); // settled on the ground, walking
        const float x0 = m->gameObject().position().x;
        // Physics steps are counted because a frame need not hold exactly one; the expected
        // distance is speed times kFixedStep times the steps really taken.
        const std::uint64_t steps0 = physics->timing().steps;
        frames(30);
        const auto steps = static_cast<float>(physics->timing().steps - steps0);
        EXPECT_NEAR(x0 - m->gameObject().position().x, m->speed * GameTime::kFixedStep * steps, 1e-4f);
        framesUntil([&] { return m->checkAt; });
        ASSERT_TRUE(m->checkAt);
        const float stop = m->gameObject().position().x;
        frames(10);
        EXPECT_EQ(m->gameObject().position().x, stop);
        world.destroy(&m->gameObject());
        world.destroy(&h->gameObject());
        frames(1);
    }
}

TEST_F(MonsterBehaviour, AnAttackOpensTheHitVolumeOnEachEventOfTheSwing) {
    // walker1 swings a club with one "atk" event; walker2 cuts twice ("atk1", "atk2").
    const struct {
        const char* name;
        std::size_t hits;
    } cases[] = {{"EnemyWalk1", 1}, {"EnemyWalk2", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::HeroStandIn* h = hero({4, 0, 0});
        EnemyWalk* m = monster(c.name, {0, 0, 0});
        // The first monster() call makes gm, so the damage can't be set before it.
        gm->dameEnemyWalk = 37;
        Collider2D* volume = m->boxDamage->getComponent<Collider2D>();
        ASSERT_FALSE(volume->enabled());
        seedSoThat([] { return random::range(0, 3) != 0; });
        framesUntil([&] { return m->checkAt; });
        ASSERT_TRUE(m->checkAt);
        EXPECT_EQ(m->gameObject().localScale().x, -1) << "it walked right, facing the hero";
        EXPECT_EQ(anim(*m), "atk");
        EXPECT_FLOAT_EQ(m->ske->timeScale(), m->SpeedAtk);
        // The attack is timed by the length of the animation as stored, without dividing by the
        // SpeedAtk rate it plays at; two frames of slack cover rounding to whole frames.
        const int n = framesUntil([&] { return !m->checkAt; });
        EXPECT_NEAR(n / 60.0, m->ske->animationDuration("atk") + 0.5, 2.0 / 60)
            << "the stored length + 0.5 s";
        // Round brackets give a count and a value: EnemyWalk2 expects {37, 37}, where braces would
        // mean {2, 37}.
        EXPECT_EQ(h->hits, std::vector<int>(c.hits, 37));
        EXPECT_FALSE(volume->enabled());
        EXPECT_EQ(anim(*m), "stand");
        EXPECT_FLOAT_EQ(m->ske->timeScale(), m->speedMove);
        world.destroy(&m->gameObject());
        world.destroy(&h->gameObject());
        frames(1);
    }
}

TEST_F(MonsterBehaviour, BackingOffMovesItOneSpeedAwayWithoutTurning) {
    test::HeroStandIn* h = hero({-1.2f, 0, 0});
    seedSoThat([] { return random::range(0, 3) == 0; });
    EnemyWalk* m = monster("EnemyWalk1", {0, 0, 0});
    float x0 = 0; // where it stood when the routine began
    // Once checkAt goes up the predicate returns before touching x0, so x0 keeps the place from
    // the last walking frame and the whole slide is measured.
    framesUntil([&] {
        if (m->checkAt) return true;
        x0 = m->gameObject().position().x;
        return false;
    });
    ASSERT_TRUE(m->checkAt);
    EXPECT_EQ(anim(*m), "move2");
    frames(30);
    EXPECT_EQ(m->gameObject().localScale().x, 1) << "still facing the hero on its left";
    EXPECT_GT(m->gameObject().position().x, x0);
    framesUntil([&] { return !m->checkAt; });
    EXPECT_NEAR(m->gameObject().position().x - x0, m->speed, 1e-3f);
    EXPECT_EQ(m->gameObject().localScale().x, 1);
    EXPECT_TRUE(h->hits.empty());
}

TEST_F(MonsterBehaviour, AWaveStopsAtStaggeredDistancesAndEachStillReachesTheHero) {
    for (const char* kind : {"EnemyWalk1", "EnemyWalk2"}) {
        SCOPED_TRACE(kind);
        test::HeroStandIn* h = hero({0, 0, 0}); // its volume spans x -0.4 to 0.4
        std::vector<EnemyWalk*> wave;
        for (float x : {3.f, 4.5f, 6.f, 7.5f, 9.f})
            wave.push_back(monster(kind, {x, 0, 0}));
        // 0 means not stopped yet, which is free to use because the hero itself stands there and
        // the wave stops short of it.
        std::vector<float> stops(wave.size(), 0);
        framesUntil([&] {
            bool all = true;
            for (std::size_t i = 0; i < wave.size(); ++i) {
                EnemyWalk* m = wave[i];
                if (stops[i] == 0 && m->checkAt) {
                    stops[i] = m->gameObject().position().x;
                    // Where its blow lands when it swings from here.
                    const GameObject& box = *m->boxDamage.get();
                    const float half = box.getComponent<BoxCollider2D>()->size.x / 2;
                    // The monsters face left, so the left edge of the volume is the leading one
                    // and has to lie past the hero's right edge at 0.4.
                    EXPECT_LT(box.position().x - half, 0.4f) << "monster " << i << " reaches the hero";
                }
                all = all && stops[i] != 0;
            }
            return all;
        });
        const float drawnStop = stops[0]; // the first one senses as drawn
        for (std::size_t i = 0; i < wave.size(); ++i) {
            ASSERT_NE(stops[i], 0) << "monster " << i << " never reached the hero";
            EXPECT_LE(stops[i], drawnStop + 1e-3f);
            // If the first stopped at 1.5 with a reachSpread of 0.6, the others would have to stop
            // between 0.85 and 1.5; the 0.05 allows for the last step walked.
            EXPECT_GE(stops[i], drawnStop - wave[i]->reachSpread - 0.05f);
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_GT(std::abs(stops[i] - stops[j]), 0.1f) << "monsters " << j << " and " << i;
        }
        for (EnemyWalk* m : wave)
            world.destroy(&m->gameObject());
        world.destroy(&h->gameObject());
        frames(1);
    }
}

} // namespace
} // namespace gb
