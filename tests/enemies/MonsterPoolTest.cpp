// Monsters from their kinds' pools: one that dies is kept rather than destroyed, and its next life
// is the life of a new monster.

#include "enemies/EnemyFixture.h"
#include "enemies/Monster.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/SceneDump.h"

#include <nlohmann/json.hpp>

namespace gb {
namespace {

constexpr Vec3 kSpawn{3, 0.02f, 0};

// A monster's dump without the numbers of the routine and tween slots it holds, which count
// slots of the whole world rather than anything of the monster.
nlohmann::json state(const GameObject& o) {
    nlohmann::json j = dumpObject(o);
    for (const char* slot : {"coroutineAtk", "moveTween"})
        j["fields"].erase(slot);
    return j;
}

struct Life {
    GameObject* object = nullptr;
    ObjectRef handle;                  // taken as it appeared
    bool built = false;                // objects were made for it
    std::vector<nlohmann::json> dumps; // as it appears, then every 50 frames
    std::size_t heroHits = 0;
};

// A battle ground of its own for the lives of one kind of monster, fought the same way each time.
class Ground : public test::EnemyTest {
public:
    void TestBody() override {}

    Ground() {
        standIn_ = hero({0, 0, 0});
        battle();
    }

    // A life of a monster of `kind` (from its pool, or built as ever), on the same seed and from
    // the same point of the physics steps' five-in-six-frames cycle: 300 frames of a fight with a
    // hit of every skill in turn, then its death.
    Life live(const char* kind, bool fromPool) {
        Life life;
        while (world.time().frameCount % 6 != 0)
            frames(1);
        random::seed(11);
        standIn_->hits.clear();
        const std::uint64_t before = world.objectsCreated();
        life.object = fromPool ? pool::take(TemplateRef{kind}, kSpawn, nullptr, pool::Reuse::Renewed)
                               : spawn(kind, kSpawn);
        auto* m = life.object ? life.object->getComponent<Monster>() : nullptr;
        if (!m) return life;
        life.built = world.objectsCreated() > before;
        life.handle = life.object;
        life.dumps.push_back(state(*life.object));
        for (int frame = 1; frame <= 300; ++frame) {
            if (frame % 40 == 0) m->TakeDamage(8, frame / 40 % 4);
            frames(1);
            if (frame % 50 == 0) life.dumps.push_back(state(*life.object));
        }
        life.heroHits = standIn_->hits.size();
        gm->XacSuatSkill12 = 90;
        m->TakeDamage(1000000, 0);
        frames(2);
        return life;
    }
    void remove(GameObject* o) {
        world.destroy(o);
        frames(1);
    }
    std::size_t idle(const char* kind) { return ObjectPools::of(world)->idleCount(TemplateRef{kind}); }

private:
    test::HeroStandIn* standIn_ = nullptr;
};

using MonsterPool = test::EnemyTest;

TEST_F(MonsterPool, AMonsterTakenAgainAfterItDiedLivesAsANewOneDoes) {
    const char* kinds[] = {"EnemyWalk1",     "EnemyWalk2",     "EnemyMutan1",    "EnemyMutan2",
                           "EnemyBowArcher", "EnemyBowGunner", "EnemyBowTwoGun", "EnemyBowFire",
                           "EnemyFlySummon", "EnemyFlyDive",   "EnemyFlyBuff",   "EnemyFlySummon2"};
    for (const char* kind : kinds) {
        // Two grounds with the same past: a monster built as ever, then one from the pool. The
        // third life is that one taken again on the first ground, and a new one on the second.
        auto third = [&](bool reused) {
            Ground g;
            g.live(kind, false);
            const Life second = g.live(kind, true);
            EXPECT_FALSE(second.handle) << kind << ": a handle to the dead monster still leads to it";
            EXPECT_EQ(g.idle(kind), 1u) << kind;
            if (!reused) g.remove(second.object);
            const Life life = g.live(kind, true);
            EXPECT_EQ(life.built, !reused) << kind;
            return life;
        };
        const Life again = third(true);
        const Life fresh = third(false);
        ASSERT_EQ(again.dumps.size(), fresh.dumps.size()) << kind;
        for (std::size_t i = 0; i < fresh.dumps.size(); ++i) {
            // The first difference, as the change from the new monster's dump.
            const nlohmann::json diff = nlohmann::json::diff(fresh.dumps[i], again.dumps[i]);
            if (!diff.empty()) {
                ADD_FAILURE() << kind << " after " << i * 50 << " frames: " << diff.dump();
                break;
            }
        }
        EXPECT_EQ(again.heroHits, fresh.heroHits) << kind;
    }
}

TEST_F(MonsterPool, AMonsterChangedPastItsTemplateIsReplacedByANewOne) {
    hero({-40, 0, 0});
    battle();
    const TemplateRef walker{"EnemyWalk1"};
    GameObject* first = pool::take(walker, kSpawn, nullptr, pool::Reuse::Renewed);
    ASSERT_NE(first, nullptr);
    frames(1);
    world.createObject("Stray", first);
    first->getComponent<Monster>()->TakeDamage(1000000, 0);
    frames(2);
    const ObjectRef kept(first); // back in the pool, under a handle of its own
    ASSERT_TRUE(kept);
    GameObject* next = pool::take(walker, kSpawn, nullptr, pool::Reuse::Renewed);
    ASSERT_NE(next, nullptr);
    frames(1);
    EXPECT_FALSE(kept) << "the changed one was not removed";
    EXPECT_EQ(next->findChild("Stray"), nullptr);
    EXPECT_NE(next->getComponent<Monster>(), nullptr);
    EXPECT_EQ(ObjectPools::of(world)->size(walker), 1u);
}

} // namespace
} // namespace gb
