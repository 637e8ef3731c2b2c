// Particles: bursts and rate, the trigger facility's hand-back, homing into
// the trigger volume, the additive material and a texture cut from a sprite.

#include "platform/physics/Physics.h"
#include "platform/scene2d/ParticleSystem.h"
#include "scene2d/Scene2dFixture.h"

namespace gb {
namespace {

using test::kBackground;
using test::kGreen;
using test::kRed;
using test::pixelIs;

class ParticleTest : public test::Scene2dTest {
protected:
    ParticleSystem* system(const char* name, Vec2 at) {
        GameObject* o = world.createObject(name);
        o->setPosition({at, 0});
        auto* ps = o->addComponent<ParticleSystem>();
        ps->startLifetime = {10, 10};
        ps->startSpeed = {0, 0};
        return ps;
    }
    // A trigger volume: a box of `size` at `at`.
    BoxCollider2D* volume(Vec2 at, Vec2 size) {
        GameObject* o = world.createObject("hero");
        o->setPosition({at, 0});
        auto* box = o->addComponent<BoxCollider2D>();
        box->isTrigger = true;
        box->size = size;
        return box;
    }
};

TEST_F(ParticleTest, BurstsAndRateEmitTheirCountsPerCycle) {
    struct Case {
        const char* what;
        bool looping;
        float rate;
        std::vector<ParticleBurst> bursts;
        float seconds;
        std::size_t expected;
    };
    const Case cases[] = {
        {"one burst at 0, as the gold loot", false, 0, {{0, 3}}, 0.1f, 3},
        {"bursts through one cycle", false, 0, {{0, 3}, {0.5f, 2}, {1, 4}}, 2, 9},
        {"no second cycle without looping", false, 0, {{0, 3}}, 2.5f, 3},
        {"looping repeats the bursts", true, 0, {{0, 3}, {0.5f, 2}}, 2.25f, 3 * 3 + 2 * 2},
        {"rate over time", false, 30, {}, 0.5f, 15},
        {"the pool caps everything", true, 0, {{0, 80}}, 1.5f, 100},
        {"rates and bursts past any pool", true, 3e38f, {{0, 2000000000}}, 0.5f, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleSystem* ps = system("loot", {0, 0});
        ps->looping = c.looping;
        ps->rateOverTime = c.rate;
        ps->setBursts(c.bursts);
        frames(static_cast<int>(std::lround(c.seconds * 60)));
        EXPECT_EQ(ps->particleCount(), c.expected);
        world.destroy(&ps->gameObject());
        frames(1);
    }

    // Particles live their lifetime, then go; stop() ends emission only.
    ParticleSystem* ps = system("fx", {0, 0});
    ps->looping = true;
    ps->startLifetime = {0.5f, 0.5f};
    ps->setBursts({{0, 5}});
    frames(20);
    EXPECT_EQ(ps->particleCount(), 5u);
    ps->stop();
    EXPECT_TRUE(ps->isAlive());
    frames(20);
    EXPECT_EQ(ps->particleCount(), 0u);
    EXPECT_FALSE(ps->isAlive());
    ps->emit(4);
    EXPECT_EQ(ps->particleCount(), 4u);
    ps->clear();
    EXPECT_EQ(ps->particleCount(), 0u);
}

TEST_F(ParticleTest, TriggerHandsEnteringParticlesOverOnceAndTakesTheirChangesBack) {
    BoxCollider2D* hero = volume({3, 0}, {1, 2});
    ParticleSystem* ps = system("loot", {0, 0});
    ps->shape = ParticleSystem::Shape::Cone;
    ps->direction = 0; // to the right, straight through the volume
    ps->angle = 0;
    ps->radius = 0;
    ps->startSpeed = {3, 3};
    ps->setBursts({{0, 4}});
    ps->setTrigger(hero);
    std::vector<std::size_t> reports;
    ps->setTriggerCallback([&](std::span<Particle> entered) {
        reports.push_back(entered.size());
        entered[0].remainingLifetime = 0;          // taken
        entered[1].startColor = Color{1, 0, 0, 1}; // changed and handed back
        entered[2].velocity = {0, 0};              // stops inside
    });
    frames(20); // 1 unit in: still outside
    EXPECT_TRUE(reports.empty());
    frames(40); // x = 3 - 0.5 reached at 0.83 s
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], 4u);
    ASSERT_EQ(ps->particleCount(), 3u);
    auto reds = std::count_if(ps->particles().begin(), ps->particles().end(), [](const Particle& p) {
        return p.startColor == Color{1, 0, 0, 1};
    });
    EXPECT_EQ(reds, 1);
    frames(60); // staying inside, or leaving, is no new entry
    EXPECT_EQ(reports.size(), 1u);

    // Killing on entry is a setting of the system; a hidden volume sees nothing.
    ParticleSystem* second = system("potion", {0, 0.5f});
    second->shape = ParticleSystem::Shape::Cone;
    second->direction = 0;
    second->angle = 0;
    second->radius = 0;
    second->startSpeed = {3, 3};
    second->setBursts({{0, 2}});
    second->killOnTrigger = true;
    second->setTrigger(hero);
    int handed = 0;
    second->setTriggerCallback(
        [&](std::span<Particle> entered) { handed += static_cast<int>(entered.size()); });
    frames(60);
    EXPECT_EQ(handed, 2);
    EXPECT_EQ(second->particleCount(), 0u);

    hero->gameObject().setActive(false);
    second->emit(1);
    frames(60);
    EXPECT_EQ(handed, 2);
}

TEST_F(ParticleTest, LocalParticlesMoveWithTheirObjectAndWorldOnesStayBehind) {
    BoxCollider2D* hero = volume({5, 0}, {1, 1});
    ParticleSystem* inWorld = system("world", {0, 0});
    ParticleSystem* local = system("local", {0, 0.2f});
    local->worldSpace = false;
    int worldHits = 0, localHits = 0;
    for (auto [ps, counter] : {std::pair{inWorld, &worldHits}, {local, &localHits}}) {
        ps->setTrigger(hero);
        int* hits = counter; // clang 14 cannot capture a structured binding
        ps->setTriggerCallback([hits](std::span<Particle> in) { *hits += static_cast<int>(in.size()); });
        ps->emit(2);
    }
    frames(1);
    inWorld->gameObject().translate({5, 0, 0});
    local->gameObject().translate({5, 0, 0});
    frames(1);
    EXPECT_EQ(worldHits, 0);
    EXPECT_EQ(localHits, 2);
}

TEST_F(ParticleTest, HomingParticlesReachTheTriggerVolume) {
    BoxCollider2D* hero = volume({-4, 1}, {0.8f, 1.6f});
    ParticleSystem* ps = system("gold", {2, 0});
    ps->shape = ParticleSystem::Shape::Circle;
    ps->startSpeed = {2, 4};
    ps->gravity = {0, -9};
    ps->homingDelay = 0.3f;
    ps->killOnTrigger = true;
    ps->setBursts({{0, 6}});
    ps->setTrigger(hero);
    int collected = 0;
    ps->setTriggerCallback(
        [&](std::span<Particle> entered) { collected += static_cast<int>(entered.size()); });
    frames(240);
    EXPECT_EQ(collected, 6);
    EXPECT_EQ(ps->particleCount(), 0u);
}

TEST_F(ParticleTest, AdditiveMaterialBrightensAndATextureRectShowsOnlyItsPart) {
    camera({0, 0}, 2.5f); // 144 px per unit
    auto px = [](float x) { return static_cast<int>(640 + x * 144); };
    // A dim red backdrop to add onto.
    SpriteRenderer* back = sprite("back", "t/white", {-2, 0}, {1.5f, 1.5f});
    back->color = {0, 0, 100, 255};

    ParticleSystem* glow = system("glow", {-2, 0});
    glow->startSize = {1, 1};
    glow->startColor = {128, 0, 0, 255};
    EXPECT_TRUE(glow->setMaterial("additive:t/white"));
    EXPECT_FALSE(glow->setMaterial("shiny"));
    glow->sortingLayer = "Effects";
    glow->emit(1);

    // One system shows a whole image, another an icon cut from an atlas.
    ParticleSystem* whole = system("whole", {0, 0});
    whole->startSize = {1, 1};
    whole->setTexture(SpriteRef{"t/halves"});
    whole->emit(1);
    ParticleSystem* cut = system("diamond", {2, 0});
    cut->startSize = {1, 1};
    cut->setTexture(SpriteRef{"t/atlas"}, Rect{4, 0, 4, 2}); // the green icon
    cut->emit(1);

    const test::Picture shot = draw("particles.png");
    EXPECT_TRUE(pixelIs(shot, px(-2), 360, {128, 0, 100, 255}));
    // The whole image is twice as wide as high: 1 x 0.5 units.
    EXPECT_TRUE(pixelIs(shot, px(-0.25f), 360, kRed));
    EXPECT_TRUE(pixelIs(shot, px(0.25f), 360, kGreen));
    EXPECT_TRUE(pixelIs(shot, px(0), 360 - 50, kBackground));
    // The cut is the green icon alone, 1 x 0.5 units.
    for (float x : {1.7f, 2.f, 2.3f})
        EXPECT_TRUE(pixelIs(shot, px(x), 360, kGreen)) << x;
    EXPECT_TRUE(pixelIs(shot, px(2), 360 - 50, kBackground));
}

} // namespace
} // namespace gb
