// A template that loaded without a problem is compiled, and later instances are copies of what
// it built: the same objects and fields, references into the copy itself, and the file's own
// reports and lookups wherever a copy could not stand in for a load.

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/SceneDump.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace gb {
namespace {

// A plain record inside a component. It has no fields() of its own; visit names its members for
// both a single record and a list of them.
struct Key {
    float time = 0;
    int count = 0;
    static void visit(Fields& f, Key& k) { f("time", k.time)("count", k.count); }
};

enum class Shape { Box, Circle };

// Holds one member of each kind a copy must deal with: numbers, text, lists, an enum, records, and
// references alone and in a list.
class Part : public Component {
    GB_COMPONENT(Part)
public:
    int hp = 1;
    float speed = 0.5f;
    std::string anim = "stand";
    std::vector<int> combo;
    Shape shape = Shape::Box;
    Key first;
    std::vector<Key> keys;
    ObjectRef point;
    std::vector<ObjectRef> points;
    ComponentRef<Part> partner;
    // Not named in fields(), so it counts the wakes of this one instance and stays out of the
    // dumps being compared.
    int awoken = 0;
    // Shared by all tests in the process, so only a difference between two readings means
    // anything.
    static inline int wakes = 0; // of every Part
    void fields(Fields& f) override {
        f("hp", hp)("speed", speed)("anim", anim)("combo", combo)("point", point)("points", points)("partner",
                                                                                                    partner);
        // In the file the enum is written as a word; this table pairs the words with the values.
        f.named("shape", shape, {{"box", Shape::Box}, {"circle", Shape::Circle}});
        f.record("first", first, Key::visit).records("keys", keys, Key::visit);
    }
    void awake() override {
        ++awoken;
        ++wakes;
    }
};

struct PrototypeFixture : ::testing::Test {
    World world;
    // The folder need not exist, because give() hands the catalog its files as text.
    AssetCatalog catalog{"/nonexistent-assets"};
    SceneLoader loader{world, catalog};
    std::vector<LoadProblem> problems;

    PrototypeFixture() { ComponentRegistry::instance().add<Part>(); }
    // Giving a file a second time replaces the first text.
    void give(const std::string& relative, const std::string& text) {
        ASSERT_TRUE(catalog.provide(relative, text, problems)) << problems.front().format();
    }
    // Problems of each call are added to the fixture's list, so a test that counts them has to
    // know what is already there.
    GameObject* make(const char* name, Vec3 at = {}) {
        return loader.instantiate(name, at, nullptr, &problems);
    }
};

// The paths start at the object holding the Part: "Hand/Tip" goes two levels down and "." is the
// object itself. The anim text is longer than the inline buffer of common std::string
// implementations, so its storage has to be copied too. The second key leaves out count, and Hand
// is inactive with a disabled Part, states a copy must keep.
constexpr const char* kHero = R"({
  "name": "Hero", "tag": "Player", "layer": "Default", "scale": [-1, 1, 1],
  "components": [{"type": "Part", "hp": 40, "speed": 2.5, "anim": "a name longer than sixteen",
                  "combo": [1, 2, 3], "shape": "circle", "first": {"time": 0.5, "count": 2},
                  "keys": [{"time": 1, "count": 3}, {"time": 2}],
                  "point": "Feet", "points": ["Feet", "Hand/Tip"], "partner": "Hand"}],
  "children": [
    {"name": "Feet", "pos": [0, -1, 0]},
    {"name": "Hand", "active": false, "rot": 30,
     "components": [{"type": "Part", "enabled": false, "partner": "."}],
     "children": [{"name": "Tip", "pos": [0.5, 0, 0]}]}
  ]})";

TEST_F(PrototypeFixture, ACopyHoldsWhatTheFileBuiltWithReferencesIntoItself) {
    give("templates/Hero.json", kHero);
    // The first instance is read from the file and the second is made from the compiled template,
    // so the two ways can be compared.
    GameObject* fromFile = make("Hero", {1, 2, 0});
    GameObject* copy = make("Hero", {1, 2, 0});
    ASSERT_TRUE(fromFile && copy);
    ASSERT_TRUE(problems.empty()) << problems.front().format();
    EXPECT_EQ(dumpObject(*copy), dumpObject(*fromFile));

    auto* part = copy->getComponent<Part>();
    GameObject* feet = copy->findChild("Feet");
    GameObject* hand = copy->findChild("Hand");
    ASSERT_TRUE(part && feet && hand);
    EXPECT_EQ(part->anim, "a name longer than sixteen");
    EXPECT_EQ(part->combo, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(part->shape, Shape::Circle);
    EXPECT_EQ(part->first.count, 2);
    ASSERT_EQ(part->keys.size(), 2u);
    EXPECT_EQ(part->keys[1].time, 2);
    // It must be the copy's own Feet. A plain copy of the reference would still point into another
    // instance.
    EXPECT_EQ(part->point.get(), feet);
    ASSERT_EQ(part->points.size(), 2u);
    EXPECT_EQ(part->points[1].get(), hand->findChild("Tip"));
    auto* handPart = hand->getComponent<Part>();
    EXPECT_EQ(part->partner.get(), handPart);
    // The path "." led to the Part's own object, so the copy's Part refers to itself.
    EXPECT_EQ(handPart->partner.get(), handPart);
    EXPECT_FALSE(handPart->enabled());
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_EQ(hand->localRotation(), 30);
    EXPECT_EQ(copy->tag(), "Player");
    EXPECT_EQ(copy->localScale().x, -1);
    EXPECT_EQ(part->awoken, 1) << "a copy wakes like a load, once its references are set";
    // Making the copy must not redirect the references of the instance that came from the file.
    EXPECT_EQ(fromFile->getComponent<Part>()->point.get(), fromFile->findChild("Feet"));
}

// A template nested in another keeps its name in every copy, so code that copies the part again
// (a flier leaving its dive marker) finds it.
TEST_F(PrototypeFixture, ANestedTemplateKeepsItsNameInACopy) {
    give("templates/Marker.json", R"({"name": "Marker"})");
    give("templates/Flier.json", R"({"name": "Flier", "children": [{"template": "Marker"}]})");
    // Only here to get the template compiled, so that the next instance is a copy.
    make("Flier");
    GameObject* copy = make("Flier");
    ASSERT_TRUE(copy && copy->child(0));
    EXPECT_EQ(copy->templateName(), "Flier");
    EXPECT_EQ(copy->child(0)->templateName(), "Marker");
}

// Laid again onto a hidden copy, whatever became of it, the compiled state leaves it as a new copy
// is; a copy that lost or gained a part is refused and left as it is.
TEST_F(PrototypeFixture, LaidAgainOntoACopyItLeavesItAsANewOne) {
    give("templates/Hero.json", kHero);
    // This one uses up the reading of the file, so both fresh and used below are copies.
    make("Hero");
    GameObject* fresh = make("Hero", {1, 2, 0});
    GameObject* used = make("Hero", {1, 2, 0});
    ASSERT_TRUE(fresh && used);
    auto* part = used->getComponent<Part>();
    GameObject* hand = used->findChild("Hand");
    // Changes of several kinds, on the root and on its children: names, values, a longer text, an
    // emptied list, a cleared reference, active and enabled flags, a moved child.
    used->setName("Renamed");
    used->setTag("Untagged");
    part->hp = 3;
    part->anim = "another name longer than sixteen";
    part->keys.clear();
    part->point = {};
    hand->setActive(true);
    hand->getComponent<Part>()->setEnabled(true);
    used->findChild("Feet")->setLocalPosition({5, 5, 0});
    // renew works on a hidden object, so the one it is compared with is hidden as well.
    fresh->setActive(false);
    EXPECT_FALSE(loader.renew("Hero", *used)) << "a copy that is shown is not laid out again";
    used->setActive(false);
    ASSERT_TRUE(loader.renew("Hero", *used));
    // renew is given no position, so the root's is set by hand before the dumps are compared.
    used->setLocalPosition(fresh->localPosition());
    EXPECT_EQ(dumpObject(*used), dumpObject(*fresh));
    EXPECT_EQ(part->point.get(), used->findChild("Feet"));

    // With a child too many, the tree no longer matches the compiled one.
    world.createObject("Extra", used);
    part->hp = 7;
    EXPECT_FALSE(loader.renew("Hero", *used));
    // Still 7 and not the template's 40, so the refusal left the values alone.
    EXPECT_EQ(part->hp, 7);
}

TEST_F(PrototypeFixture, ATemplateWithAProblemIsReadAndReportedEveryTime) {
    give("templates/Bad.json", R"({"components": [{"type": "Part", "hp": "lots"}]})");
    for (int i = 0; i < 2; ++i) {
        // Emptied for each round, so the single problem expected below comes from this instance
        // and not from the one before.
        problems.clear();
        // A wrong field does not prevent the instance; it is made and the problem reported beside
        // it.
        ASSERT_TRUE(make("Bad"));
        ASSERT_EQ(problems.size(), 1u) << i;
        EXPECT_EQ(problems[0].format(),
                  "templates/Bad.json: /components/0/hp: expected an integer, found a string");
    }
}

TEST_F(PrototypeFixture, AReferenceOutOfTheTemplateIsLookedUpAgainForEachInstance) {
    // The leading slash looks the name up in the world and not inside the template, so no compiled
    // copy can hold the answer.
    give("templates/Follower.json", R"({"components": [{"type": "Part", "point": "/Leader"}]})");
    GameObject* first = world.createObject("Leader");
    EXPECT_EQ(make("Follower")->getComponent<Part>()->point.get(), first);
    world.destroy(first);
    // The tick completes the removal, so only the second Leader can be found afterwards.
    world.tick();
    GameObject* second = world.createObject("Leader");
    EXPECT_EQ(make("Follower")->getComponent<Part>()->point.get(), second);
    EXPECT_TRUE(problems.empty());
}

TEST_F(PrototypeFixture, AFileGivenAgainIsCompiledAgain) {
    give("templates/Hero.json", kHero);
    make("Hero");
    // By now the old text is compiled, and the new one has to displace it.
    make("Hero");
    give("templates/Hero.json", R"({"components": [{"type": "Part", "hp": 7}]})");
    EXPECT_EQ(make("Hero")->getComponent<Part>()->hp, 7);
    // The first instance after the change reads the new file and this one may be a copy, so both
    // ways are checked for the new value.
    EXPECT_EQ(make("Hero")->getComponent<Part>()->hp, 7);
}

TEST_F(PrototypeFixture, APreparedTemplateWakesNothingAndItsFirstInstanceIsACopy) {
    give("templates/Hero.json", kHero);
    give("templates/Bad.json", R"({"components": [{"type": "Part", "hp": "lots"}]})");
    // Taken before preparing, since other tests have already raised the shared count.
    const int wakes = Part::wakes;
    loader.prepare("Hero");
    loader.prepare("Bad");
    // Bad has a problem and so is not compiled; only Hero counts.
    EXPECT_EQ(loader.compiledTemplates(), 1u);
    EXPECT_EQ(Part::wakes, wakes);
    // The world must hold no trace of what was built while preparing.
    world.tick();
    EXPECT_EQ(world.find("Hero"), nullptr);
    EXPECT_TRUE(world.roots().empty());

    GameObject* copy = make("Hero");
    // A second world with its own loader has nothing compiled, so it reads the same file and gives
    // an instance to compare the copy with.
    World other;
    SceneLoader fresh{other, catalog};
    EXPECT_EQ(dumpObject(*copy), dumpObject(*fresh.instantiate("Hero", {})));
    EXPECT_EQ(copy->getComponent<Part>()->awoken, 1);
    // What the preparation found wrong is reported by the first instance, as without it.
    EXPECT_TRUE(problems.empty());
    ASSERT_TRUE(make("Bad"));
    // One problem, not two: preparing Bad added nothing to the list.
    ASSERT_EQ(problems.size(), 1u);
}

} // namespace
} // namespace gb
