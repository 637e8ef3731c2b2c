// The bosses: the health bar, hits that never stop them, the death that pays
// out and wins once, the charge that a map edge stops, and what each boss's
// animation events do.

#include "data/profile/Profile.h"
#include "enemies/EnemyFixture.h"
#include "enemies/bosses/BlazingAbyss.h"
#include "enemies/bosses/BossDoomFather.h"
#include "enemies/bosses/BossStoneGolem.h"
#include "support/FakeBattle.h"

namespace gb {
namespace {

class Bosses : public test::EnemyTest {
protected:
    Bosses() {
        battle()->XacSuatSkill12 = -10; // plain hits: the numbers below are exact up to +0..4
        GameObject* dialog = world.createObject("dialogWinLose");
        // Both parts start hidden, so finding one shown later proves that the win opened it.
        for (const char* part : {"dialog", "title"})
            world.createObject(part, dialog)->setActive(false);
        gm->dialogWinLose = ObjectRef(dialog);
    }
    // Lets a test fire an animation event by hand with the entry now playing on track 0. Something
    // must be playing there, as the pointer is not checked.
    const TrackEntry& entry(Boss& b) { return *b.ske->current(0); }
    // A wall tagged as the map's edge, its face toward the boss at `face`.
    GameObject* mapEdge(float face, float side) {
        GameObject* w = world.createObject("LimitLeft");
        w->setTag("limitmap");
        w->setLayer(world.layers().index("MapEdge"));
        // The box is 2.5 wide, so its middle lies 1.25 beyond the face. With face -5 and side -1
        // the middle is at -6.25 and the wall reaches from -7.5 to -5.
        w->setPosition({face + side * 1.25f, 5, 0});
        w->addComponent<BoxCollider2D>()->size = {2.5f, 20};
        return w;
    }
    std::vector<GameObject*> live(const char* name) const {
        std::vector<GameObject*> out;
        // Looks at root objects only and leaves out those that are hidden or about to be removed,
        // so an object that was used up does not count.
        for (const auto& r : world.roots())
            if (r->name() == name && r->activeSelf() && !r->pendingDestroy()) out.push_back(r.get());
        return out;
    }
};

TEST_F(Bosses, TheBarFollowsEveryHitBelowZeroAndTheDeathPaysOutAndWinsOnce) {
    test::FakeBattle fake; // it writes down what the boss tells the battle, in order
    // The fake stands in for the battle prepared in the constructor, so it needs the same setting
    // again.
    fake.n.XacSuatSkill12 = -10;
    hero({30, 0, 0}, false);
    auto* b = monster<BossStoneGolem>("BossStoneGolem", {0, 0, 0});
    const std::string full = std::to_string(static_cast<int>(b->HpGoc));
    EXPECT_EQ(fake.events, std::vector<std::string>{"bossHealth " + full + "/" + full})
        << "full on its first frame";
    fake.events.clear();
    // Looks for a seed whose first roll can be anything and whose second is 0. The two draws must
    // match the ones TakeDamage makes, in range and order, so that the random extra of 0 to 4 is 0
    // here.
    seedSoThat([] {
        random::range(0, 99);
        return random::range(0, 4) == 0;
    });
    b->HP = 10;
    // A checked reference, because the plain pointer must not be used once the boss is removed.
    const ObjectRef self(&b->gameObject());
    // Read before the killing hit, since the drops are compared with where the boss was then.
    const Vec2 lootAt = b->posDame->position().xy();
    b->TakeDamage(25, 1);
    b->TakeDamage(25, 1); // in the same frame: ignored
    // 10 - 25 = -15, so the bar gets the value below zero and not one cut off at 0. A second hit
    // that counted would add further events.
    std::vector<std::string> expected = {"bossHealth -15/" + full, "monsterDied", "grantBossExp"};
    expected.insert(expected.end(), 7, "dropLoot");
    EXPECT_EQ(fake.events, expected);
    EXPECT_EQ(fake.loot, std::vector<Vec2>(7, lootAt)) << "seven drops on one point";
    EXPECT_TRUE(b->_dead);
    EXPECT_FALSE(b->gameObject().activeSelf()) << "hidden at once";
    EXPECT_EQ(countNamed("BossDeath"), 1u);
    // The win is due 120 frames after the death: 119 pass with nothing new, and two more take it
    // past that point.
    frames(119);
    EXPECT_EQ(fake.events.size(), expected.size());
    frames(2);
    EXPECT_EQ(fake.events.back(), "levelWon") << "the win, 2 s later";
    frames(1);
    EXPECT_FALSE(self) << "then removed";
    EXPECT_EQ(fake.events.size(), expected.size() + 1) << "and nothing more";
}

TEST_F(Bosses, InTheBattleItsDeathCountsDownTheWaveAndShowsTheWinDialog) {
    hero({30, 0, 0}, false);
    auto* b = monster<Boss>("BossButcher", {0, 0, 0});
    // Ten more than its health, so the boss dies whatever the random extra is.
    b->TakeDamage(static_cast<int>(b->HP) + 10, 0);
    EXPECT_EQ(gm->killsCounted, 1);
    EXPECT_EQ(gm->monsterCurrent, -1) << "never counted in, so the count goes below zero";
    EXPECT_EQ(countNamed("TestLoot"), 7u);
    // Just over the 2 s between the death and the win.
    frames(122);
    EXPECT_TRUE(gm->levelIsWon());
    EXPECT_TRUE(gm->dialogWinLose->child(0)->activeSelf()) << "the win dialog shows";
}

TEST_F(Bosses, BeatingTheHighestOpenLevelOpensTheNextOne) {
    // Winning level 3 with 3 open opens 4. With 4 already open nothing changes, so replaying an
    // older level neither adds to the progress nor takes from it. The last case starts from 0.
    const struct { int levelOpen, level, after; } cases[] = {{3, 3, 4}, {4, 3, 4}, {0, 0, 1}};
    hero({30, 0, 0}, false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        PrefStore& prefs = PrefStore::current();
        profile::selectHero(prefs, 1);
        profile::setLevel(prefs, c.level);
        // The number at the end of the key is the hero's, the same one selected above.
        prefs.setInt("levelopen1", c.levelOpen);
        auto* b = monster<Boss>("BossHellVanguard", {0, 0, 0});
        b->TakeDamage(static_cast<int>(b->HP) + 10, 0);
        EXPECT_EQ(profile::levelOpen(prefs, 1), c.after);
        EXPECT_EQ(profile::levelOpen(prefs, 0), 0) << "the other hero's progress is its own";
        // Outlasts the delayed win and the removal, so this boss is gone before the next case
        // begins.
        frames(130);
    }
}

TEST_F(Bosses, AHitNeverStopsABossButFlashesItRed) {
    hero({-2, 0, 0});
    auto* b = monster<Boss>("BossButcher", {0, 0, 0});
    // The hit must land in the middle of an attack, or an interruption could not show.
    framesUntil([&] { return b->checkAt; });
    ASSERT_TRUE(b->checkAt);
    const std::string attacking = anim(*b);
    const Vec3 at = b->gameObject().position();
    // A knock-back would run as a tween, so an unchanged count shows that none was started.
    const std::size_t tweensBefore = tweens->activeCount();
    b->TakeDamage(30, 3);
    // Green tells the tint apart: it falls to 32/255 when flashed and is 1 normally.
    EXPECT_EQ(b->ske->tint().g, Color(Color32{231, 32, 32, 255}).g);
    EXPECT_TRUE(b->checkAt);
    EXPECT_EQ(anim(*b), attacking) << "no hurt animation";
    EXPECT_EQ(tweens->activeCount(), tweensBefore) << "no knock-back";
    EXPECT_EQ(b->gameObject().position().x, at.x);
    // The flash is short: 7 frames later the normal colour is back.
    frames(7);
    EXPECT_EQ(b->ske->tint().g, 1.f);
}

// A hero standing inside a boss, a hair off its middle, is seen by both
// lines: the boss attacks, its routine runs to its end and the next one
// starts, for every boss, whatever it draws. Nothing waits on the hero.
TEST_F(Bosses, AHeroInsideTheBossNeverStopsItsAttacks) {
    for (const char* name : {"BossStoneGolem", "BossBlazingAbyss", "BossBloodSeeker", "BossButcher",
                             "BossDoomFather", "BossHellVanguard"}) {
        SCOPED_TRACE(name);
        GameObject* h = &hero({0.04f, 0, 0})->gameObject();
        auto* b = monster<Boss>(name, {0, 0, 0});
        // Each new routine has a handle of its own.
        std::vector<RoutineHandle> routines;
        // Long enough for several of its longest attacks and pauses.
        for (int f = 0; f < 60 * 30 && routines.size() < 4; ++f) {
            frames(1);
            if (b->coroutineAtk && (routines.empty() || routines.back() != b->coroutineAtk))
                routines.push_back(b->coroutineAtk);
            // Follows the boss each frame, because its attacks can move it away from the hero.
            h->setPosition({b->gameObject().position().x + 0.04f, 0, 0}); // stays inside it
        }
        EXPECT_EQ(routines.size(), 4u);
        world.destroy(&b->gameObject());
        world.destroy(h);
        // One frame lets both removals take effect, so the next boss does not meet this hero.
        frames(1);
    }
}

TEST_F(Bosses, AChargeStopsAtTheMapEdgeButItsVolumeAndTrailLastTheWholeAnimation) {
    GameObject* wall = mapEdge(-5, -1); // the face at x -5, the wall beyond it
    hero({-3.5f, 0, 0});
    // The draw from 0 to 2 picks the attack, and 1 gives "atk 2". Seeding comes before the boss is
    // made so that its first choice is the charge.
    seedSoThat([] { return random::range(0, 2) == 1; }); // the charge
    auto* b = monster<BossStoneGolem>("BossStoneGolem", {-1, 0, 0});
    framesUntil([&] { return b->checkAt; });
    ASSERT_TRUE(b->checkAt);
    ASSERT_EQ(anim(*b), "atk 2");
    // Counting starts on the frame the volume opens, so n below is how long it stays open.
    framesUntil([&] { return b->boxDame2->activeSelf(); });
    EXPECT_TRUE(b->ske->afterimage());
    const float half = 1.0f; // half the golem's body
    const float d = b->ske->animationDuration("atk 2");
    int n = framesUntil([&] { return !b->boxDame2->activeSelf(); });
    // With half a body of 1 the golem should halt near x -4. The bound of -4.3 leaves 0.3 for the
    // contact.
    EXPECT_GT(b->gameObject().position().x, -5 + half - 0.3f)
        << "stopped where the wall is, not tweened into it";
    // It started at -1, so it has covered at least 1.5 of the roughly 3 it had room for.
    EXPECT_LT(b->gameObject().position().x, -2.5f) << "after charging most of the way";
    // The volume is open for the length of the animation less about 0.15 s, give or take 3 frames.
    // Closing it where the wall stops the boss would make n too small.
    EXPECT_NEAR(n / 60.0, d - 0.15, 3.0 / 60) << "the volume closes with the animation, not the stop";
    EXPECT_FALSE(b->ske->afterimage());
    framesUntil([&] { return !b->checkAt; });

    // Charging again from against the wall, it does not go through it.
    const float against = b->gameObject().position().x;
    // Fires the charge event directly, without waiting for the boss to choose that attack again.
    b->State_Event(entry(*b), "atk2_tocbien");
    frames(90);
    EXPECT_GT(b->gameObject().position().x, against - 0.1f);
    world.destroy(wall);
}

TEST_F(Bosses, TheSlamsShockIsWhereTheGolemLands) {
    hero({30, 0, 0}, false);
    auto* b = monster<BossStoneGolem>("BossStoneGolem", {0, 0, 0});
    frames(30);
    // Taken before the jump, so the shock can be compared with both the start and the landing.
    const Vec3 from = b->gameObject().position();
    b->State_Event(entry(*b), "atk3_nhay");
    // About half a second, the time the jump needs to cover its 2 units.
    frames(31);
    EXPECT_NEAR(b->gameObject().position().x - from.x, 2, 0.05f) << "2 toward where it faces";
    b->State_Event(entry(*b), "atk3_xuong");
    // The shock appears a little after the event, so a few frames must pass first.
    frames(13);
    const auto shocks = live("GolemShock");
    ASSERT_EQ(shocks.size(), 1u);
    EXPECT_NEAR(shocks[0]->position().x, b->gameObject().position().x, 0.05f);
    // The landing is about 2 away from the start, so more than 1.5 rules out a shock placed where
    // the jump began.
    EXPECT_GT(distance(shocks[0]->position().xy(), from.xy()), 1.5f) << "not where the jump began";
    frames(120);
    EXPECT_TRUE(live("GolemShock").empty()) << "gone 2 s later";
}

TEST_F(Bosses, WhatEachBossesEventsSpawn) {
    const struct {
        const char* boss;
        const char* event;
        const char* spawn;
        const char* at; // "hero", or the boss's child point
        float seconds;  // how long it lasts at most
    } cases[] = {
        {"BossBlazingAbyss", "atk1", "BossFireBall", "posSkill1", 5},
        {"BossHellVanguard", "atk1", "HellCrescent", "posSkill1", 3},
        {"BossHellVanguard", "atk2", "HellOrb", "posSkill1", 3},
        {"BossDoomFather", "atk1", "DoomStrike", "hero", 1},
        {"BossDoomFather", "atk3", "DoomNova", "posSkill3", 1},
        {"BossDoomFather", "atk2_2", "DoomOrb", "posSkill2", 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.boss) + " " + c.event);
        GameObject* h = &hero({-30, 3, 0}, false)->gameObject();
        auto* b = monster<Boss>(c.boss, {0, 0, 0});
        frames(1);
        // Moved after the boss has had a frame, so a spawn at the hero must use the place at the
        // time of the event and not one remembered from earlier.
        h->setPosition({-20, 1, 0}); // where the hero stands when the event fires
        b->State_Event(entry(*b), c.event);
        const auto found = live(c.spawn);
        ASSERT_EQ(found.size(), 1u);
        // Worked out before another frame runs, because the spawned object may move on from there.
        const Vec3 expected =
            std::string(c.at) == "hero" ? h->position() : b->gameObject().findChild(c.at)->position();
        EXPECT_EQ(found[0]->position(), expected);
        // Two frames of slack on top of the lifetime: 5 s gives 302 frames.
        frames(static_cast<int>(c.seconds * 60) + 2);
        // The 100 stands for an object that is not expected to go by itself, so the check is
        // skipped and the loop below gives back what is left.
        if (c.seconds < 100) {
            EXPECT_TRUE(live(c.spawn).empty());
        }
        for (GameObject* o : live(c.spawn))
            pools->give(*o);
        world.destroy(&b->gameObject());
        world.destroy(h);
        frames(1);
    }
}

TEST_F(Bosses, TheAbyssThrowsTheBallFromItsHandAndHoldsItAgainWhenTheThrowEnds) {
    hero({-3, 0, 0});
    // The draw from 0 to 1 picks the attack, and 0 gives "atk 1", the throw.
    seedSoThat([] { return random::range(0, 1) == 0; });
    auto* b = monster<BlazingAbyss>("BossBlazingAbyss", {0, 0, 0});
    framesUntil([&] { return b->checkAt; });
    ASSERT_EQ(anim(*b), "atk 1");
    // Counted from the start of the attack up to the frame the ball is out.
    const int thrown = framesUntil([&] { return !live("BossFireBall").empty(); });
    EXPECT_TRUE(b->ske->skeleton()->attachment("ball").empty()) << "the hand is empty";
    const GameObject* ball = live("BossFireBall")[0];
    frames(3);
    EXPECT_LT(ball->getComponent<Rigidbody2D>()->velocity().x, 0) << "toward where the boss faces";
    const int held = framesUntil([&] { return !b->ske->skeleton()->attachment("ball").empty(); });
    // The 3 frames run in between belong to the sum, so the whole covers the attack from its start
    // until the ball is back, and that must match the animation within 2 frames.
    EXPECT_NEAR((thrown + 3 + held) / 60.0, b->ske->animationDuration("atk 1"), 2.0 / 60);
}

TEST_F(Bosses, TheDoomFathersOrbFallsAndBurstsAtTheBoss) {
    hero({30, 0, 0}, false);
    auto* b = monster<BossDoomFather>("BossDoomFather", {0, 0, 0});
    b->State_Event(entry(*b), "atk2"); // no orb yet: nothing
    EXPECT_TRUE(live("DoomBurst").empty());
    b->State_Event(entry(*b), "atk2_2");
    // Kept as a plain pointer because objSkill2 changes to the burst later. The orb is then only
    // hidden, so it can still be read.
    GameObject* orb = b->objSkill2.get();
    ASSERT_NE(orb, nullptr);
    b->State_Event(entry(*b), "atk2");
    frames(15);
    // After 15 frames it should be about 1.7 below the point it hangs from, which shows that it
    // falls and does not jump to the ground.
    EXPECT_NEAR(orb->position().y, b->posSkill2->position().y - 1.7f, 0.3f) << "on its way down";
    frames(17);
    EXPECT_FALSE(orb->activeSelf());
    const auto bursts = live("DoomBurst");
    ASSERT_EQ(bursts.size(), 1u);
    // The same reference now holds the burst, in place of the orb it came from.
    EXPECT_EQ(b->objSkill2.get(), bursts[0]);
    EXPECT_NEAR(bursts[0]->position().x, b->gameObject().position().x, 0.05f) << "where the boss is";
    // 1.5 s is 90 frames, plus two of slack.
    frames(92);
    EXPECT_TRUE(live("DoomBurst").empty()) << "1.5 s";
}

TEST_F(Bosses, TheSeekersScytheHurtsOnlyInItsSwing) {
    test::HeroStandIn* h = hero({-2.2f, 0, 0});
    gm->dameBoss = 50;
    // The draw from 0 to 2 picks the attack, and 0 gives "atk 1", the scythe swing.
    seedSoThat([] { return random::range(0, 2) == 0; });
    auto* b = monster<Boss>("BossBloodSeeker", {0, 0, 0});
    Collider2D* scythe = b->gameObject().findChild("Scythe")->getComponent<Collider2D>();
    framesUntil([&] { return b->checkAt; });
    ASSERT_EQ(anim(*b), "atk 1");
    // The collider is sampled 20, 40 and 70 frames into the attack: off, on and off again.
    frames(20);
    EXPECT_FALSE(scythe->enabled());
    EXPECT_TRUE(h->hits.empty());
    frames(20);
    EXPECT_TRUE(scythe->enabled()) << "as the blade comes down";
    frames(30);
    EXPECT_FALSE(scythe->enabled());
    // One entry of 50, the damage set above: the hero is hurt a single time, though the blade
    // reaches him during part of the animation only.
    EXPECT_EQ(h->hits, std::vector<int>{50});
}

} // namespace
} // namespace gb
