// The wave flow through the real battle controller and real monsters:
// spawn times with and without a kill, and the gate to the next wave.

#include "enemies/EnemyFixture.h"

#include <algorithm>

namespace gb {
namespace {

class WaveFlow : public test::EnemyTest {
protected:
    // A battle whose three waves are `wave`, with two portals per wave far
    // to the right of a hero that stands well out of reach on the left.
    void openBattle(int total, int maxAtATime) {
        level({total, maxAtATime, {"EnemyWalk1"}});
        heroObject = &hero({-40, 0, 0})->gameObject();
        parent = world.createObject("Monsters");
        hint = world.createObject("imgContinue");
        hint->setActive(false);
        battle();
        gm->waves.resize(3);
        for (int w = 0; w < 3; ++w)
            for (int i = 0; i < 2; ++i) {
                GameObject* p = world.createObject("Portal" + std::to_string(w) + std::to_string(i));
                p->setPosition({10.f + 20.f * static_cast<float>(w) + 2.f * static_cast<float>(i), 0, 0});
                p->setActive(false);
                gm->waves[static_cast<std::size_t>(w)].transPort.push_back(p);
            }
        gm->parentMonster = parent;
        gm->Player = heroObject;
        gm->imgContinue = hint;
        frames(1); // the controller's first frame opens wave 0
        opened = world.time().time;
    }

    double sinceOpen() const { return world.time().time - opened; }
    std::vector<EnemyWalk*> spawned() const {
        std::vector<EnemyWalk*> out;
        for (const auto& c : parent->children()) {
            auto* m = c->getComponent<EnemyWalk>();
            if (m && !c->pendingDestroy()) out.push_back(m);
        }
        return out;
    }
    // Runs to `until` seconds after the wave opened, noting when and where
    // monsters appear.
    void runTo(double until) {
        while (sinceOpen() + 1e-6 < until) {
            frames(1);
            noteNewMonsters();
        }
    }
    void noteNewMonsters() {
        for (EnemyWalk* m : spawned()) {
            if (std::find(seen.begin(), seen.end(), m->handle()) != seen.end()) continue;
            seen.push_back(m->handle());
            spawnTimes.push_back(sinceOpen());
            spawnX.push_back(m->gameObject().position().x);
        }
    }
    void kill(EnemyWalk* m) {
        gm->XacSuatSkill12 = 90;
        m->TakeDamage(1000000, 0);
    }
    void killAll() {
        for (EnemyWalk* m : spawned())
            kill(m);
    }

    GameObject* heroObject = nullptr;
    GameObject* parent = nullptr;
    GameObject* hint = nullptr;
    double opened = 0;
    std::vector<HandleId> seen; // by handle: a removed monster's memory is reused
    std::vector<double> spawnTimes;
    std::vector<float> spawnX;
};

void expectTimes(const std::vector<double>& got, const std::vector<double>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 1e-3) << "monster " << i;
}

TEST_F(WaveFlow, WithoutKillsOneMonsterASecondFromThreeSecondsAfterTheWaveOpens) {
    openBattle(5, 3);
    EXPECT_EQ(gm->monsterMaxWave, 5);
    EXPECT_EQ(gm->monsterMax, 3);
    EXPECT_TRUE(gm->waves[0].transPort[0]->activeSelf());
    EXPECT_TRUE(gm->waves[0].transPort[1]->activeSelf());
    runTo(9);
    expectTimes(spawnTimes, {3, 4, 5, 6, 7});
    EXPECT_EQ(gm->monsterCurrent, 5);
    EXPECT_EQ(gm->monsterMaxWave, 0);
    for (float x : spawnX)
        EXPECT_TRUE(x == 10 || x == 12) << "at a portal of wave 0, not " << x;
}

TEST_F(WaveFlow, AKillBelowTheLimitSpawnsAtOnceAndAddsASecondSchedule) {
    openBattle(5, 3);
    runTo(4.5);
    ASSERT_EQ(spawned().size(), 2u);
    kill(spawned()[0]); // one left alive, below 3
    noteNewMonsters();
    EXPECT_EQ(spawned().size(), 2u) << "the third came at once";
    runTo(9);
    expectTimes(spawnTimes, {3, 4, 4.5, 5, 5.5});
    EXPECT_EQ(gm->monsterCurrent, 4);
    EXPECT_EQ(gm->monsterMaxWave, 0) << "the call due at 6 s found none left";
    EXPECT_EQ(gm->killsCounted, 1);
}

TEST_F(WaveFlow, AfterAClearedWaveTheNextOpensOnlyWhenTheHeroIsStrictlyPastItsGate) {
    openBattle(2, 2);
    runTo(4.1);
    ASSERT_EQ(spawned().size(), 2u);
    killAll();
    EXPECT_EQ(gm->monsterCurrent, 0);
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_TRUE(gm->waves[0].transPort[0]->activeSelf());
    EXPECT_FALSE(gm->waves[0].transPort[1]->activeSelf());

    const float gateX = gm->waves[1].transPort[0]->position().x;
    heroObject->setPosition({gateX, 0, 0});
    frames(120);
    EXPECT_EQ(gm->manChoi, 0) << "standing on the gate's x is not enough";
    EXPECT_FALSE(gm->waves[1].transPort[0]->activeSelf());

    heroObject->setPosition({gateX + 0.01f, 0, 0});
    frames(13); // the check repeats every 0.2 s
    EXPECT_EQ(gm->manChoi, 1);
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_TRUE(gm->waves[1].transPort[0]->activeSelf());
    EXPECT_TRUE(gm->waves[1].transPort[1]->activeSelf());
    EXPECT_EQ(gm->monsterMaxWave, 2);
}

} // namespace
} // namespace gb
