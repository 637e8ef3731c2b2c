// What other parts of the battle rely on in the hero and effect templates:
// the tag and layer, child 4 as the arrow aim point, children 5 and 6 as the
// hidden restore effects, hit boxes that start off, effects that hurt with
// their skill's kind, and the equipped weapon on the skeleton.

#include "battle/BoxDamage.h"
#include "heroes/DarkNight.h"
#include "heroes/HeroFixture.h"
#include "heroes/Spartan.h"
#include "platform/scene2d/Drawable.h"
#include "platform/skeleton/Skeleton.h"

namespace gb {
namespace {

using HeroTemplates = test::HeroTest;

// Both heroes run through one body. The second is spawned into the same world once the first is
// destroyed, so a failure is told apart by the traced name.
TEST_F(HeroTemplates, HeroesCarryTheirContractAndShowTheEquippedWeapon) {
    struct Case {
        const char* name;
        int h, weapon;
        std::vector<std::pair<const char*, const char*>> shown; // slot, attachment
    };
    const Case cases[] = {{"HeroSpartan", 0, 3, {{"spear", "spear_3"}, {"armor", "armor_3"}}},
                          {"HeroWarrior", 1, 6, {{"sword", "sword_6"}}}};
    const int playerAttack = world.layers().index("PlayerAttack");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Saved before the spawn, so that the hero can dress its skeleton from it: hero 0 with
        // weapon 3 must show spear_3 and armor_3.
        prefs_->setInt("equipwphero" + std::to_string(c.h), c.weapon);
        spawn(c.name);
        GameObject& o = heroObject();
        EXPECT_EQ(o.tag(), "Player");
        EXPECT_EQ(o.layer(), world.layers().index("Player"));
        EXPECT_EQ(hero->heroNumber(), c.h);
        // Stops the case here if there are fewer than seven children, since child 6 is read by
        // index below.
        ASSERT_GE(o.childCount(), 7u);
        EXPECT_EQ(o.child(4)->name(), "posArrow");
        EXPECT_EQ(o.child(5)->name(), "HealthRestore");
        EXPECT_EQ(o.child(6)->name(), "ManaRestore");
        EXPECT_FALSE(o.child(5)->activeSelf());
        EXPECT_FALSE(o.child(6)->activeSelf());
        EXPECT_TRUE(hero->joy);
        std::vector<ObjectRef> boxes{hero->boxCombo};
        // Only DarkNight has a second combo box. For the other hero the cast gives null and just
        // boxCombo is checked.
        if (auto* w = dynamic_cast<DarkNight*>(hero)) boxes.push_back(w->boxComboThuong);
        for (const ObjectRef& b : boxes) {
            ASSERT_TRUE(b);
            EXPECT_FALSE(b->activeSelf());
            EXPECT_EQ(b->layer(), playerAttack);
            ASSERT_NE(b->getComponent<BoxDamage>(), nullptr);
            // Combo boxes carry skill 0, which keeps their hits apart from the skill effects,
            // numbered 1 to 3 in the next test.
            EXPECT_EQ(b->getComponent<BoxDamage>()->skill, 0);
        }
        const Skeleton* skeleton = hero->ske->skeleton();
        ASSERT_NE(skeleton, nullptr);
        for (const auto& [slotName, attachment] : c.shown)
            EXPECT_EQ(skeleton->attachment(slotName), attachment);
        world.destroy(&o);
        frames(1);
    }
}

TEST_F(HeroTemplates, SkillEffectsHurtWithTheirSkillAndLoadClean) {
    const char* names[] = {"FxSpartanSkill1", "FxSpartanSkill2", "FxSpartanSkill3",
                           "FxWarriorSkill1", "FxWarriorSkill2", "FxWarriorSkill3"};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(names[i]);
        std::vector<LoadProblem> problems;
        GameObject* fx = loader_.instantiate(names[i], {0, 0, -1}, nullptr, &problems);
        // Load problems are reported before the null check, so an effect that fails to load also
        // says why.
        for (const auto& p : problems)
            ADD_FAILURE() << p.format();
        ASSERT_NE(fx, nullptr);
        EXPECT_EQ(fx->layer(), world.layers().index("PlayerAttack"));
        ASSERT_NE(fx->getComponent<BoxDamage>(), nullptr);
        // The names stand three to a hero in skill order, so index 4, FxWarriorSkill2, gives 4 % 3
        // + 1 = 2. A new name must keep that order.
        EXPECT_EQ(fx->getComponent<BoxDamage>()->skill, i % 3 + 1);
    }
}

TEST_F(HeroTemplates, StrikesThatMustReadOverAKillDrawAboveTheDeathSmoke) {
    // The highest place any part of a monster's death takes in the draw order.
    auto place = [](const Drawable& d) { return std::pair{d.sortingLayerIndex(), d.sortingOrder}; };
    GameObject* death = loader_.instantiate("EffectDie", {0, 0, 0});
    ASSERT_NE(death, nullptr);
    // Layer -1 means nothing was found. If no child had a Drawable it would stay, and the check
    // after the loop stops the test instead of letting the strikes pass against nothing.
    std::pair<int, int> smoke{-1, 0};
    for (const auto& part : death->children()) {
        std::vector<Drawable*> drawables;
        part->getComponents(drawables);
        for (const Drawable* d : drawables)
            smoke = std::max(smoke, place(*d));
    }
    ASSERT_GE(smoke.first, 0);

    const std::pair<const char*, const char*> strikes[] = {{"FxSpartanSkill1", "SpearWave"},
                                                           {"FxSpartanSkill1", "SpearStreak"},
                                                           {"FxSpartanSkill3", "SlamRing"},
                                                           {"FxWarriorSkill3", "SplitRing"}};
    for (const auto& [fxName, part] : strikes) {
        SCOPED_TRACE(std::string(fxName) + "/" + part);
        GameObject* fx = loader_.instantiate(fxName, {0, 0, -1});
        ASSERT_NE(fx, nullptr);
        GameObject* o = fx->findChild(part);
        ASSERT_NE(o, nullptr);
        const Drawable* d = o->getComponent<Drawable>();
        ASSERT_NE(d, nullptr);
        // Pairs compare the layer first and the order only within the same layer, so {2, 0} beats
        // {1, 50}. An equal place fails too, as it would not put the strike above the smoke.
        EXPECT_GT(place(*d), smoke);
    }
}

} // namespace
} // namespace gb
