/*
 * Checks that one fields() description serves both for loading a component from JSON and for
 * dumping it. Loading goes in steps: Fields reads the plain values, finish() reports keys that
 * were not expected, and ctx.resolve() then turns paths into objects and components. Problems
 * gather in one list without stopping the load, each with its file and JSON path. The dump goes
 * the other way, from a live component to JSON under the same names.
 */
#include "platform/core/Fields.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/SceneDump.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace gb {
namespace {

class Probe : public Component {
    GB_COMPONENT(Probe)
public:
    int hp = 0;
    float speed = 0.1f;
    std::vector<std::string> slot;
    ObjectRef groundCheck;
    ComponentRef<Probe> other;
    // The JSON name is the string, not the member: hp is read and written as "HP".
    void fields(Fields& f) override {
        f("HP", hp)("speed", speed)("slot", slot)("groundCheck", groundCheck)("other", other);
    }
};

TEST(Fields, LoadResolvesPathsAndReportsProblemsWithTheirJsonPath) {
    World world;
    GameObject* root = world.createObject("Hero");
    GameObject* feet = world.createObject("GroundCheck", root);
    GameObject* buddy = world.createObject("Buddy", root);
    auto* buddyProbe = buddy->addComponent<Probe>();

    std::vector<LoadProblem> problems;
    LoadContext ctx("templates/Hero.json", problems);
    // The object tree that "GroundCheck" and "Buddy" are looked up in.
    ctx.roots = {root};
    const auto in = nlohmann::json::parse(
        R"({"HP": 5, "speed": "fast", "slot": ["spear"], "groundCheck": "GroundCheck", "other": "Buddy", "typo": 1})");
    Probe p;
    Fields f(in, ctx, "/components/0", *root);
    p.fields(f);
    f.finish({"type"});
    // References are empty until this call, so it must come before the checks on groundCheck and
    // other.
    ctx.resolve(world);
    EXPECT_EQ(p.hp, 5);
    // The text "fast" was refused, so the member keeps its default.
    EXPECT_EQ(p.speed, 0.1f);
    EXPECT_EQ(p.slot, std::vector<std::string>{"spear"});
    EXPECT_EQ(p.groundCheck.get(), feet);
    EXPECT_EQ(p.other.get(), buddyProbe);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].format(),
              "templates/Hero.json: /components/0/speed: expected a number, found a string");
    EXPECT_EQ(problems[1].format(), "templates/Hero.json: /components/0/typo: unknown field");

    const auto in2 = nlohmann::json::parse(R"({"groundCheck": "Nowhere"})");
    Fields f2(in2, ctx, "/components/1", *root);
    p.fields(f2);
    ctx.resolve(world);
    // The two earlier problems are still in the list, so the newest is read from the end.
    EXPECT_EQ(problems.back().format(),
              "templates/Hero.json: /components/1/groundCheck: no object at path \"Nowhere\"");
}

TEST(Fields, DumpWritesFieldsByName) {
    World world;
    GameObject* o = world.createObject("GameManager");
    auto* p = o->addComponent<Probe>();
    p->hp = 1100;
    p->groundCheck = ObjectRef(o);
    const auto j = dumpScene(world);
    const auto& fields = j["objects"][0]["fields"];
    EXPECT_EQ(fields["HP"], 1100);
    // Compared with the double 0.1: a float widened as it stands would be 0.10000000149 and fail.
    EXPECT_EQ(fields["speed"], 0.1);
    EXPECT_EQ(fields["groundCheck"], "GameManager");
    // A reference that was never set is dumped as null.
    EXPECT_TRUE(fields["other"].is_null());
}

} // namespace
} // namespace gb
