// Hit boxes hand the damage of their kind to what they start to touch, and
// the battle's floating numbers live one second of game time.

#include "battle/BoxDamage.h"
#include "battle/GameManager.h"
#include "battle/context/DamageContracts.h"
#include "battle/fx/FxComponents.h"
#include "platform/core/Assets.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/scene2d/Scene2dComponents.h"
#include "platform/tween/Tween.h"
#include "support/FakeBattle.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace gb {
namespace {

// Puts recording victims and damage boxes into a bare physics world and reads back what the boxes
// delivered. The probes append each damage call to a list, so a test sees both the amounts and how
// often they came. Arena supplies the world and the battle numbers; a case places its victims and
// a box, sets the box's kind, ticks the world and then compares the lists. The last test builds a
// world of its own and counts running and paused ticks against the life of one floating number.
class EnemyProbe : public Component, public IHealthEnemy {
    GB_COMPONENT(EnemyProbe)
public:
    // Amount first, then kind, in order of arrival. An empty list means no call at all, which is
    // not the same as a hit of 0.
    std::vector<std::pair<int, int>> hits;
    void TakeDamage(int heath, int skill) override { hits.emplace_back(heath, skill); }
};

class HeroProbe : public Component, public IHealthPlayer {
    GB_COMPONENT(HeroProbe)
public:
    std::vector<int> hits;
    void TakeDamagePlayer(int health) override { hits.push_back(health); }
};

struct Arena : ::testing::Test {
    World world;
    // Built from world, so world must stay declared above it. The world takes ownership of the
    // system; this is only a plain pointer to it.
    PhysicsSystem* physics = world.addSystem(std::make_unique<PhysicsSystem>(world));
    test::FakeBattle battle; // the numbers are read at the moment of the hit

    Arena() {
        // Keeps the victims' bodies from falling out of the box while the frames run.
        physics->setGravity({0, 0});
        world.layers().set(1, "Player");
        world.layers().set(2, "Enemy");
        // All seven numbers differ, so a recorded amount shows which of them the box used.
        battle.n.Damage = 100;
        battle.n.dameSkill1 = 210;
        battle.n.dameSkill2 = 320;
        battle.n.dameSkill3 = 430;
        battle.n.dameEnemyWalk = 30;
        battle.n.dameEnemyShoot = 15;
        battle.n.dameBoss = 50;
    }

    template <class Probe> Probe* victim(const char* name, Vec2 at, int layer) {
        GameObject* o = world.createObject(name);
        o->setLayer(layer);
        o->setPosition({at, 0});
        o->addComponent<Rigidbody2D>();
        o->addComponent<BoxCollider2D>();
        return o->addComponent<Probe>();
    }
    template <class Box> Box* box(Vec2 at, int layer) {
        GameObject* o = world.createObject("box");
        o->setLayer(layer);
        o->setPosition({at, 0});
        auto* c = o->addComponent<BoxCollider2D>();
        c->isTrigger = true;
        c->size = {3, 3};
        return o->addComponent<Box>();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.tick();
    }
};

TEST_F(Arena, AHeroBoxHurtsEveryEnemyItTouchesOnceWithTheDamageOfItsKind) {
    struct Case {
        int kind;
        int expected; // 0: nothing
    };
    for (const Case c : std::vector<Case>{{0, 100}, {1, 210}, {2, 320}, {3, 430}, {4, 0}, {-1, 0}}) {
        SCOPED_TRACE(c.kind);
        // Earlier victims and boxes stay in the world, so each kind gets its own spot 10 units on:
        // kind -1 at x = 10, kind 0 at 20, kind 4 at 60.
        auto* a = victim<EnemyProbe>("a", {10.f * static_cast<float>(c.kind + 2), 0}, 2);
        auto* b = victim<EnemyProbe>("b", {10.f * static_cast<float>(c.kind + 2) + 0.5f, 0.5f}, 2);
        box<BoxDamage>({10.f * static_cast<float>(c.kind + 2), 0}, 1)->skill = c.kind;
        frames(10); // still overlapping: no second hit
        // Kind 1 wants the single pair {210, 1}; kinds 4 and -1 want an empty list.
        const std::vector<std::pair<int, int>> want =
            c.expected ? std::vector<std::pair<int, int>>{{c.expected, c.kind}}
                       : std::vector<std::pair<int, int>>{};
        EXPECT_EQ(a->hits, want);
        EXPECT_EQ(b->hits, want);
    }
}

TEST_F(Arena, AnEnemyBoxHurtsTheHeroByItsKind) {
    for (int kind : {0, 1, 2, 3, 7}) {
        SCOPED_TRACE(kind);
        const float x = 10.f * static_cast<float>(kind);
        auto* hero = victim<HeroProbe>("hero", {x, 0}, 1);
        box<BoxDamagePlayer>({x, 0}, 2)->Loai = kind;
        frames(3);
        if (kind == 7) {
            EXPECT_TRUE(hero->hits.empty());
            continue;
        }
        // Stops the test unless exactly one hit came, as the next line indexes the list.
        ASSERT_EQ(hero->hits.size(), 1u);
        const int h = hero->hits[0];
        if (kind == 1) {
            EXPECT_GE(h, 5); // a weak hit does not grow with the level
            EXPECT_LE(h, 9);
        } else {
            EXPECT_EQ(h, kind == 0 ? 30 : kind == 2 ? 15 : 50);
        }
    }
}

TEST(FloatingNumbers, LastOneSecondOfGameTimeAndWaitWhilePaused) {
    registerPhysicsComponents();
    registerScene2dComponents();
    registerBattleFxComponents();
    AssetCatalog catalog(std::getenv("GB_ASSETS"));
    AssetCatalog::setCurrent(&catalog);
    World world;
    world.addSystem(std::make_unique<TweenSystem>());
    SceneLoader loader(world, catalog);
    setCurrentSceneLoader(&loader);
    world.beginBatch();
    auto* gm = world.createObject("GameManager")->addComponent<GameManager>();
    world.endBatch();
    gm->fxHpMain = TemplateRef{"FxHpMain"};
    gm->TruHpEnemy({1, 2}, 42);
    GameObject* number = gm->gameObject().child(0);
    ASSERT_NE(number, nullptr);
    // The number is destroyed during the ticks below, so its life is checked through this
    // reference and not through the raw pointer.
    ObjectRef ref(number);
    ASSERT_NE(number->child(0), nullptr);
    nlohmann::json extra;
    // The components all write into one json object, so the text is found without knowing which of
    // them holds it.
    for (const auto& c : number->child(0)->components())
        c->dumpExtra(extra);
    EXPECT_EQ(extra.value("text", ""), "-42");

    for (int i = 0; i < 30; ++i)
        world.tick();
    world.setTimeScale(0); // paused: it stays
    for (int i = 0; i < 300; ++i)
        world.tick();
    EXPECT_TRUE(ref);
    world.setTimeScale(1);
    // 30 ticks before the pause and 29 here make 59, just short of the second; the two after that
    // make 61 and end it.
    for (int i = 0; i < 29; ++i)
        world.tick();
    EXPECT_TRUE(ref);
    for (int i = 0; i < 2; ++i)
        world.tick();
    EXPECT_FALSE(ref);
    setCurrentSceneLoader(nullptr);
    AssetCatalog::setCurrent(nullptr);
}

} // namespace
} // namespace gb
