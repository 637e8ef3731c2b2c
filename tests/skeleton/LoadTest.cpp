// Reading skeleton files: what is read, and problems named by file and JSON path.

#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SpriteSize.h"
#include "skeleton/Fixture.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

namespace gb {
namespace {

using nlohmann::json;

// Loading goes through loadFixture, which turns each load problem into a test failure of its own.
// The ASSERT on the pointer ends the test early, because the lines below dereference it.
TEST(SkeletonLoad, ReadsTheFixture) {
    auto data = test::loadFixture();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->name(), "fixture");
    EXPECT_EQ(data->bones().size(), 4u);
    // Parents are stored as indices into bones(), the same kind of value findBone returns, so the
    // two can be compared directly.
    EXPECT_EQ(data->bones()[data->findBone("hand")].parent, data->findBone("arm"));
    EXPECT_EQ(data->slots()[data->findSlot("weapon")].attachments.size(), 2u);
    // The fixture's hidden slot names no attachment, and -1 stands for that. The slot still owns
    // the glow attachment, which an animation can show later.
    EXPECT_EQ(data->slots()[data->findSlot("hidden")].setupAttachment, -1);
    EXPECT_EQ(data->animationDuration("attack"), 0.6f);
    // A duration of 0 is a real value, distinct from a missing one, which the "no duration" case
    // below expects to be refused.
    EXPECT_EQ(data->animationDuration("still"), 0.f);
    // Events are kept in time order whatever the file's order.
    const AnimationData* walk = data->findAnimation("walk");
    ASSERT_TRUE(walk);
    ASSERT_EQ(walk->events.size(), 2u);
    // The fixture lists "step" at 0.25 ahead of "step0" at 0, so finding "step0" first shows that
    // loading sorted them.
    EXPECT_EQ(walk->events[0].name, "step0");
}

// One way to break the fixture and the problem it must cause. The edit works on the parsed JSON
// tree, so a case changes just the value it is about.
struct BadCase {
    const char* what;
    std::function<void(json&)> spoil;
    // An empty pointer means the document as a whole, as when the top-level "bones" key is
    // missing.
    const char* path;    // expected JSON pointer of the problem
    const char* message; // expected part of the message
};

// Runs each edit through fromJson and expects no skeleton plus a problem with the right file,
// pointer and wording.
TEST(SkeletonLoad, ProblemsNameTheFileAndThePath) {
    const BadCase cases[] = {
        {"unknown parent", [](json& j) { j["bones"][2]["parent"] = "torso"; }, "/bones/2/parent",
         "unknown bone \"torso\""},
        {"parent listed later", [](json& j) { j["bones"][2]["parent"] = "hand"; }, "/bones/2/parent",
         "must be listed before"},
        {"second root", [](json& j) { j["bones"][3].erase("parent"); }, "/bones/3", "no parent"},
        {"duplicate bone", [](json& j) { j["bones"][3]["name"] = "arm"; }, "/bones/3/name", "already exists"},
        {"typo in a key", [](json& j) { j["bones"][1]["rotaton"] = 5; }, "/bones/1/rotaton", "unknown key"},
        {"number as text", [](json& j) { j["bones"][1]["x"] = "1"; }, "/bones/1/x", "expected a number"},
        {"slot on unknown bone", [](json& j) { j["slots"][0]["bone"] = "tail"; }, "/slots/0/bone",
         "unknown bone \"tail\""},
        {"slot shows unknown attachment", [](json& j) { j["slots"][1]["attachment"] = "axe"; },
         "/slots/1/attachment", "unknown attachment \"axe\""},
        {"slot shows another slot's attachment", [](json& j) { j["slots"][0]["attachment"] = "sword_0"; },
         "/slots/0/attachment", "unknown attachment"},
        {"bad colour", [](json& j) { j["slots"][1]["color"] = "red"; }, "/slots/1/color", "RRGGBBAA"},
        {"skin for unknown slot", [](json& j) { j["skins"]["default"]["cape"] = json::object(); },
         "/skins/default/cape", "unknown slot"},
        {"second skin", [](json& j) { j["skins"]["gold"] = json::object(); }, "/skins/gold", "unknown skin"},
        {"attachment without sprite", [](json& j) { j["skins"]["default"]["back"]["torso"].erase("sprite"); },
         "/skins/default/back/torso", "\"sprite\" is required"},
        {"zero width", [](json& j) { j["skins"]["default"]["back"]["torso"]["width"] = 0; },
         "/skins/default/back/torso/width", "greater than 0"},
        {"unknown sprite size", [](json& j) { j["skins"]["default"]["hidden"]["glow"]["sprite"] = "t/none"; },
         "/skins/default/hidden/glow", "size of sprite \"t/none\" is unknown"},
        {"animation of unknown bone",
         [](json& j) { j["animations"]["walk"]["bones"]["tail"] = json::object(); },
         "/animations/walk/bones/tail", "unknown bone"},
        {"animation of unknown slot",
         [](json& j) { j["animations"]["flash"]["slots"]["cape"] = json::object(); },
         "/animations/flash/slots/cape", "unknown slot"},
        {"key shows unknown attachment",
         [](json& j) { j["animations"]["flash"]["slots"]["hidden"]["attachment"][0]["name"] = "halo"; },
         "/animations/flash/slots/hidden/attachment/0/name", "unknown attachment \"halo\""},
        {"bad curve",
         [](json& j) { j["animations"]["walk"]["bones"]["body"]["translate"][1]["curve"] = "bounce"; },
         "/animations/walk/bones/body/translate/1/curve", "unknown curve \"bounce\""},
        {"keys out of order",
         [](json& j) { j["animations"]["walk"]["bones"]["body"]["translate"][2]["time"] = 0.2; },
         "/animations/walk/bones/body/translate/2/time", "increasing"},
        {"key after the end",
         [](json& j) { j["animations"]["attack"]["bones"]["arm"]["rotate"][1]["time"] = 0.7; },
         "/animations/attack/bones/arm/rotate/1/time", "outside the animation"},
        {"event after the end", [](json& j) { j["animations"]["attack"]["events"][1]["time"] = 0.61; },
         "/animations/attack/events/1/time", "outside the animation"},
        {"event before the start", [](json& j) { j["animations"]["walk"]["events"][0]["time"] = -0.1; },
         "/animations/walk/events/0/time", "outside the animation"},
        {"event without a name", [](json& j) { j["animations"]["walk"]["events"][0].erase("name"); },
         "/animations/walk/events/0", "\"name\" is required"},
        {"no duration", [](json& j) { j["animations"]["attack"].erase("duration"); }, "/animations/attack",
         "\"duration\" is required"},
        {"path segments escaped",
         [](json& j) {
             // The slash in the name "a/b" would read as a path separator, so JSON Pointer writes
             // it as ~1. The nested braces build an object whose "bones" member has the key "x", a
             // bone the fixture lacks.
             j["animations"]["a/b"] = {{"duration", 1}, {"bones", {{"x", {}}}}};
         },
         "/animations/a~1b/bones/x", "unknown bone"},
        {"no bones", [](json& j) { j.erase("bones"); }, "", "\"bones\" is required"},
        {"a later bone named by a number",
         [](json& j) {
             // "wing" matches no bone at all, while the bone after this one has a number for a
             // name. Reading that number as a string would make the JSON library throw, so the
             // load must report it as an ordinary problem instead.
             j["bones"][2]["parent"] = "wing";
             j["bones"][3]["name"] = 5;
         },
         "/bones/3/name", "must be a non-empty string"},
    };
    for (const auto& c : cases) {
        // Parsed afresh for each case, so one edit never carries over into the next.
        json j = json::parse(test::kFixtureJson);
        c.spoil(j);
        std::vector<LoadProblem> errors;
        const auto data = SkeletonData::fromJson(j, "fixture.json", test::fixtureSizes(), errors);
        EXPECT_FALSE(data) << c.what;
        // One edit may upset more than one place, so any matching problem will do. Renaming "hand"
        // to "arm", for example, also leaves the weapon slot pointing at a bone that is gone.
        bool found = false;
        for (const auto& e : errors)
            found = found || (e.file == "fixture.json" && e.path == c.path &&
                              e.message.find(c.message) != std::string::npos);
        // Gathers all reported problems, so a failing case shows what came instead of the expected
        // one.
        std::string all;
        for (const auto& e : errors)
            all += "\n  " + e.format();
        EXPECT_TRUE(found) << c.what << ": expected " << c.path << ": ..." << c.message << "..., got" << all;
    }
}

// Two unrelated mistakes must both be reported in one load. The exact count also proves that keys
// starting with an underscore raise nothing, unlike the misspelt "rotaton" above.
TEST(SkeletonLoad, ReportsEveryProblemAndNotesAreIgnored) {
    json j = json::parse(test::kFixtureJson);
    j["slots"][0]["bone"] = "tail";
    // Far past the 0.5 s length of "walk", which makes this the second problem.
    j["animations"]["walk"]["events"][0]["time"] = 9;
    j["_comment"] = "notes are free";
    j["bones"][1]["_why"] = "so are these";
    std::vector<LoadProblem> errors;
    EXPECT_FALSE(SkeletonData::fromJson(j, "fixture.json", test::fixtureSizes(), errors));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].format(), "fixture.json: /slots/0/bone: unknown bone \"tail\"");
}

TEST(SkeletonLoad, FileProblems) {
    std::vector<LoadProblem> errors;
    // The text stops inside an array, so there is no tree to point into and the path stays empty.
    EXPECT_FALSE(SkeletonData::parse("{\"name\": \"x\", \"bones\": [", "broken.json", {}, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].file, "broken.json");
    EXPECT_EQ(errors[0].path, "");

    // The vector is shared by the three loads here; emptying it lets each size check count one
    // load alone.
    errors.clear();
    std::string huge = test::kFixtureJson;
    // The edit is made in the text because a double ends near 1.8e308 and no JSON tree could carry
    // 1e400 as a number. The 15 is the length of the text being replaced, which occurs first in
    // "attack".
    huge.replace(huge.find("\"duration\": 0.6"), 15, "\"duration\": 1e400");
    EXPECT_FALSE(SkeletonData::parse(huge, "skeletons/x.json", {}, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].format(),
              "skeletons/x.json: /animations/attack/duration: the number 1e400 is out of range");

    errors.clear();
    // The first argument is the file to open and the second is the name problems carry, so the
    // real location stays out of the message.
    EXPECT_FALSE(SkeletonData::load("/nonexistent/x.json", "skeletons/x.json", {}, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].file, "skeletons/x.json");
}

TEST(SkeletonLoad, SpriteSizesComeFromPngHeaders) {
    // The process id keeps test runs going on at the same time out of each other's files.
    const auto dir =
        std::filesystem::temp_directory_path() / ("gb_skeleton_png_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "art" / "t");
    {
        // A PNG's signature and IHDR chunk are all the reader looks at.
        const unsigned char head[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                                        'I',  'H', 'D', 'R', 0,    0,    0x01, 0x2c, 0, 0, 0, 0x50};
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // the sizes are read. Binary mode keeps the signature's line-end bytes unchanged.
        std::ofstream(dir / "art" / "t" / "glow.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(head), 24);
        std::ofstream(dir / "art" / "t" / "fake.png") << "not a picture at all";
    }
    // The reader gets the folder above "art"; the sprite name "t/glow" leads to art/t/glow.png.
    const SpriteSizeFn sizes = pngSpriteSizes(dir);
    // PNG stores sizes with the high byte first: 0x01 0x2c is 256 + 44 = 300, and 0x50 is 80.
    EXPECT_EQ(sizes("t/glow"), (Vec2{300, 80}));
    // A file without the PNG signature and a file that does not exist both give no size rather
    // than an error.
    EXPECT_EQ(sizes("t/fake"), std::nullopt);
    EXPECT_EQ(sizes("t/absent"), std::nullopt);

    std::vector<LoadProblem> errors;
    const auto data = SkeletonData::parse(test::kFixtureJson, "fixture.json", sizes, errors);
    ASSERT_TRUE(data);
    const auto& glow = data->attachments()[data->findAttachment(data->findSlot("hidden"), "glow")];
    // The fixture gives glow no size, so it comes from the picture at 100 pixels per unit: 300 ×
    // 80 becomes 3 × 0.8.
    EXPECT_FLOAT_EQ(glow.width, 3.f);
    EXPECT_FLOAT_EQ(glow.height, 0.8f);
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace gb
