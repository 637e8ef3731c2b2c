// Arrows on their arc and pushed shots: where they fly, what ends them, what
// they leave behind, and what they pass through.

#include "enemies/EnemyFixture.h"
#include "enemies/projectiles/Arrow.h"

namespace gb {
namespace {

class Projectiles : public test::EnemyTest {
protected:
    // A hero whose fifth child (where arrows aim) is at `aim`.
    test::HeroStandIn* heroAimedAt(Vec3 at, Vec3 aim, bool body = true) {
        test::HeroStandIn* h = hero(at, body);
        for (int i = 0; i < 5; ++i)
            world.createObject("Child" + std::to_string(i), &h->gameObject());
        h->gameObject().child(4)->setPosition(aim);
        return h;
    }
    GameObject* shot(const char* name, Vec3 at) { return pools->take(TemplateRef{name}, at); }
};

TEST_F(Projectiles, AnArrowArcsThroughTheRaisedMidpointAndRestsWhereItWasAimed) {
    const struct {
        Vec3 start, aim, middle;
    } cases[] = {{{0, 1}, {4, 1}, {2, 1.5f}}, {{0, 3}, {-3, 1}, {-1.5f, 2.5f}}, {{1, 1}, {1, 1}, {1, 1.5f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.aim.x);
        GameObject* h = &heroAimedAt({40, 0, 0}, c.aim, false)->gameObject();
        GameObject* a = shot("EnemyArrow", c.start);
        auto* arrow = a->getComponent<Arrow>();
        frames(1);
        EXPECT_EQ(arrow->posStart, c.start);
        EXPECT_EQ(arrow->posEnd, c.aim);
        EXPECT_NEAR(arrow->posMiddle.x, c.middle.x, 1e-5f);
        EXPECT_NEAR(arrow->posMiddle.y, c.middle.y, 1e-5f);
        frames(30);
        EXPECT_EQ(a->position(), c.aim) << "0.4 s of flight lands exactly on the aim";
        frames(120);
        EXPECT_EQ(a->position(), c.aim) << "and it stays there, touching nothing";
        EXPECT_TRUE(a->activeSelf());
        pools->give(*a);
        world.destroy(h);
        frames(1);
    }
    // The highest point of an arc from (0, 0) to (4, 0): 0.25 above the line, halfway.
    const Vec3 top = Arrow::arcPoint({0, 0}, {2, 0.5f}, {4, 0}, 0.5f);
    EXPECT_NEAR(top.x, 2, 1e-6f);
    EXPECT_NEAR(top.y, 0.25f, 1e-6f);
}

TEST_F(Projectiles, WhatEndsAShot) {
    // The ground's top is at y = 0; the hero's volume spans x 2.6 to 3.4.
    const struct {
        const char* name;
        Vec3 from, aim; // an arrow aims, a shot is pushed toward the aim
        bool ended;
        const char* leaves; // the impact effect left behind
    } cases[] = {
        {"EnemyArrow", {0, 1}, {3, 1}, true, nullptr},         // hits the hero
        {"EnemyArrow", {-3, 1}, {-1, -1}, true, nullptr},      // dives into the ground halfway
        {"EnemyBullet", {0, 1}, {3, 1}, true, "ImpactSpark"},  // hits the hero
        {"EnemyBullet", {0, 1}, {-3, 1}, true, "ImpactSpark"}, // misses, drops, ends on the ground
        {"HellOrb", {0, 1}, {-3, 1}, false, nullptr},          // a boss's flame flies on
        {"FlierRock", {-3, 2}, {-1, 0}, true, "ImpactDust"},   // lands on the ground
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " to " + std::to_string(c.aim.x));
        test::HeroStandIn* h = heroAimedAt({3, 0, 0}, c.aim);
        battle()->dameEnemyShoot = 15;
        frames(1);
        GameObject* s = shot(c.name, c.from);
        if (!s->getComponent<Arrow>()) {
            const Vec2 d = c.aim.xy() - c.from.xy();
            s->getComponent<Rigidbody2D>()->addImpulse(d / d.length() * 20);
        }
        frames(90);
        EXPECT_EQ(!s->activeSelf(), c.ended);
        const bool hitHero = c.aim.x == 3;
        EXPECT_EQ(h->hits, hitHero ? std::vector<int>{15} : std::vector<int>{});
        if (c.leaves) {
            EXPECT_EQ(countNamed(c.leaves), 1u) << "for 2 s";
        }
        if (!c.ended) pools->give(*s);
        world.destroy(&h->gameObject());
        frames(150);
        if (c.leaves) {
            EXPECT_EQ(countNamed(c.leaves), 0u);
        }
    }
}

TEST_F(Projectiles, AShotPassesThroughMonstersAndUntaggedThings) {
    test::HeroStandIn* h = hero({8, 0, 0});
    GameObject* wall = world.createObject("Crate"); // a solid thing that is not the ground
    wall->setLayer(world.layers().index("Ground"));
    wall->setPosition({4, 1, 0});
    wall->addComponent<BoxCollider2D>()->size = {0.5f, 3};
    Monster* m = monster<Monster>("EnemyWalk1", {2, 0, 0});
    m->speed = 0;
    frames(1);
    GameObject* s = shot("EnemyBullet", {0, 1.2f, 0});
    s->getComponent<Rigidbody2D>()->addImpulse({40, 0});
    framesUntil([&] { return !s->activeSelf(); }, 120);
    EXPECT_FALSE(s->activeSelf());
    EXPECT_EQ(h->hits.size(), 1u) << "it flew on to the hero";
    EXPECT_EQ(m->HP, m->HPGoc);
}

} // namespace
} // namespace gb
