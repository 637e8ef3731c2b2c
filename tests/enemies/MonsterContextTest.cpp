// A monster reaches the battle only through its context: with a stand-in
// for the battle, its death is reported once, in the rule's order, at the
// point where it was hit.

#include "enemies/EnemyFixture.h"
#include "support/FakeBattle.h"

namespace gb {
namespace {

class MonsterAlone : public test::EnemyTest {
protected:
    test::FakeBattle battle;
};

TEST_F(MonsterAlone, ReportsItsDeathOnceInOrderWhereItWasHit) {
    hero({-20, 0, 0});
    EnemyWalk* m = monster("EnemyWalk1", {0, 0, 0});
    battle.n.XacSuatSkill12 = 90; // every hit critical
    m->HP = 10;
    const Vec2 at = m->posTakeDame->position().xy();
    m->TakeDamage(100, 0);
    m->TakeDamage(100, 0); // in the same frame, before its removal
    EXPECT_EQ(battle.events, (std::vector<std::string>{"dropLoot", "monsterDied", "grantKillExp"}));
    ASSERT_EQ(battle.loot.size(), 1u);
    EXPECT_EQ(battle.loot[0], at);
    ASSERT_EQ(battle.shown.size(), 1u);
    EXPECT_EQ(battle.shown[0].kind, HitNumber::Critical);
    EXPECT_EQ(battle.shown[0].count, 150);
    EXPECT_EQ(battle.shown[0].at, at);
}

} // namespace
} // namespace gb
