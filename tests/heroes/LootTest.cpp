// Loot where a monster fell, beside a stand-in battle: what a draw makes of
// it, how each kind looks, what each particle that reaches the hero pays, and
// a loot shown again from its pool.

#include "data/DataGame.h"
#include "data/profile/Profile.h"
#include "heroes/HeroFixture.h"
#include "heroes/loot/ItemDrop.h"
#include "platform/core/ObjectPool.h"
#include "platform/scene2d/ParticleSystem.h"
#include "platform/scene2d/TextRenderer.h"
#include "support/FakeBattle.h"

#include <algorithm>

namespace gb {
namespace {

TEST(ItemDrop, ADrawOfNineteenInHundredIsAPotionOrADiamondTheRestGold) {
    const struct {
        int draw;
        Loai kind;
    } cases[] = {{0, Loai::position},  {9, Loai::position}, {10, Loai::kimcuong},
                 {20, Loai::kimcuong}, {21, Loai::vang},    {99, Loai::vang}};
    for (const auto& c : cases)
        EXPECT_EQ(ItemDrop::kindOf(c.draw), c.kind) << c.draw;
}

TEST(ItemDrop, TheGoldBonusAddsItsShareWithTheFractionDropped) {
    const struct {
        int draw;
        bool bonus;
        int percent, coin;
    } cases[] = {
        {6, true, 25, 7}, {8, true, 25, 10}, {11, false, 25, 11}, {6, true, 0, 6}, {11, true, 100, 22}};
    for (const auto& c : cases)
        EXPECT_EQ(ItemDrop::goldOfOneParticle(c.draw, c.bonus, c.percent), c.coin) << c.draw;
}

class Loot : public test::HeroTest {
protected:
    Loot() {
        world.createObject("DataGame")->addComponent<DataGame>();
        prefs_->setInt("level", 0);
    }
    // A loot object near the hero, after its first frame.
    ItemDrop* drop(Vec3 at) {
        GameObject* o = BattleWorld::spawn("ItemDrop", at);
        frames(1);
        return o ? o->getComponent<ItemDrop>() : nullptr;
    }
    // Makes it the given kind and sends out `count` particles afresh.
    static void remake(ItemDrop& d, int draw, int count) {
        ParticleSystem* ps = d.ps.get();
        d.decide(draw);
        ps->clear();
        ps->emit(count);
    }
    std::vector<int> goldTexts() {
        std::vector<GameObject*> all;
        world.findAllWithTag("Untagged", all);
        std::vector<int> out;
        for (GameObject* o : all)
            if (o->name() == "TxtVang")
                out.push_back(std::stoi(o->child(0)->getComponent<TextRenderer>()->text.substr(1)));
        return out;
    }
    test::FakeBattle battle;
};

TEST_F(Loot, EachKindHasItsOwnLookAndKeepsIt) {
    spawn("HeroSpartan");
    ItemDrop* potion = drop({40, 2, 0});
    ItemDrop* diamond = drop({-40, 2, 0});
    ItemDrop* gold = drop({60, 2, 0});
    potion->decide(5);
    diamond->decide(15);
    gold->decide(50);
    EXPECT_EQ(potion->loai, Loai::position);
    EXPECT_EQ(potion->ps->material, potion->id == 0 ? potion->mau : potion->mana);
    EXPECT_FALSE(potion->ps->texture) << "a potion keeps its own look";
    const auto& drops = test::shippedContent().dataLevel.data[0].idDiamondDrop;
    EXPECT_EQ(diamond->loai, Loai::kimcuong);
    EXPECT_NE(std::find(drops.begin(), drops.begin() + 4, diamond->id), drops.begin() + 4);
    EXPECT_EQ(diamond->ps->texture.name,
              test::shippedContent().dataDiamond.slDiamond[static_cast<std::size_t>(diamond->id)].icon);
    EXPECT_EQ(gold->loai, Loai::vang);
    EXPECT_EQ(gold->ps->startSize, (Vec2{0.3f, 0.3f}));
    ASSERT_EQ(gold->ps->bursts.size(), 1u);
    EXPECT_EQ(gold->ps->bursts[0].count, 3);
}

TEST_F(Loot, ParticlesThatReachTheHeroPayEachTheirOwn) {
    spawn("HeroSpartan");
    const Vec3 at{3, 1, 0};
    // Gold: three particles, three draws of 6 to 11, each shown where the loot fell.
    ItemDrop* gold = drop(at);
    remake(*gold, 50, 3);
    const int coin = profile::coin(*prefs_);
    frames(120);
    const int paid = profile::coin(*prefs_) - coin;
    EXPECT_GE(paid, 18);
    EXPECT_LE(paid, 33);
    EXPECT_EQ(profile::coinInLevel(*prefs_), paid);
    std::vector<int> texts = goldTexts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0] + texts[1] + texts[2], paid);
    for (int t : texts)
        EXPECT_TRUE(t >= 6 && t <= 11) << t;
    // Where the loot fell (stacked in lanes a little aside), not where the hero met the coins.
    EXPECT_NEAR(world.find("TxtVang")->position().x, at.x, 0.8f);
    frames(90);
    EXPECT_TRUE(goldTexts().empty()) << "each text goes after 1.5 s";

    // A potion pays the battle once per particle, by its kind.
    ItemDrop* potion = drop(at);
    remake(*potion, 5, 1);
    frames(120);
    EXPECT_EQ(battle.events.back(), potion->id == 1 ? "manaRestored 50" : "heroHealed 300");

    // A diamond: one more in the saved inventory, and the battle's panel counts it.
    ItemDrop* diamond = drop(at);
    remake(*diamond, 15, 1);
    frames(120);
    EXPECT_EQ(battle.events.back(), "diamondPicked " + std::to_string(diamond->id));
    EXPECT_EQ(profile::diamondCount(*prefs_, 0, diamond->id), 1);

    // Loot far from the hero never reaches it and pays nothing.
    const std::size_t events = battle.events.size();
    ItemDrop* far = drop({500, 1, 0});
    remake(*far, 5, 1);
    frames(300);
    EXPECT_EQ(battle.events.size(), events);
}

TEST_F(Loot, ALootShownAgainFromItsPoolStartsAsANewOne) {
    spawn("HeroSpartan");
    const TemplateRef loot{"ItemDrop"};
    GameObject* o = pool::take(loot, {500, 1, 0});
    frames(1);
    auto* d = o->getComponent<ItemDrop>();
    ParticleSystem* ps = d->ps.get();
    ASSERT_NE(ps, nullptr);
    const Vec2 templateSize{0.46f, 0.46f};
    const std::string templateMaterial = ps->material;
    d->decide(15); // a diamond, drawn with its own icon
    ASSERT_TRUE(ps->texture);
    pool::give(*o);
    frames(1);
    ASSERT_FALSE(o->activeSelf());

    int otherThanADiamond = 0;
    for (int round = 0; round < 6; ++round) { // several draws: each kind starts from the template's look
        ASSERT_EQ(pool::take(loot, {500, 1, 0}), o) << "the same loot, shown again";
        frames(1);
        EXPECT_GT(ps->particleCount(), 0u) << "its particles sent out anew";
        if (d->loai != Loai::kimcuong) {
            ++otherThanADiamond;
            EXPECT_FALSE(ps->texture) << round;
        }
        if (d->loai != Loai::vang) {
            EXPECT_EQ(ps->startSize, templateSize) << round;
        }
        if (d->loai != Loai::position) {
            EXPECT_EQ(ps->material, templateMaterial) << round;
        }
        pool::give(*o);
        frames(1);
    }
    EXPECT_GT(otherThanADiamond, 0) << "each showing draws its kind anew";
}

} // namespace
} // namespace gb
