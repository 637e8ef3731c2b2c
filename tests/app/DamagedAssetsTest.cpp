// The game on damaged copies of its assets: content it cannot run on stops it
// with exit 1 and "FILE: PATH: message" lines before any battle; damage it
// can live with is reported and never aborts or hangs it.

#include "RunGame.h"

#include <gtest/gtest.h>

using namespace gbtest;
using nlohmann::json;

namespace {

// Damages a private copy of the assets, runs the game binary on it and judges the run by exit code
// and printed lines. Each table entry pairs an edit with the exact line it must produce, and a
// parameterised test takes a fresh copy per entry, so the runs share nothing. Fatal entries are
// run as a battle; checked entries go through the content check first and then through a battle.
// The last test piles nearly all the edits onto one copy, so a new entry must be able to follow
// the earlier ones.
struct Damage {
    // Becomes the suffix of the test's name, so it must be unique within its table and use only
    // characters gtest accepts.
    const char* name;
    std::function<void(const BrokenCopy&)> apply;
    std::string expectedLine; // printed by the run, whole
};

void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.name;
}

// Compares whole lines, so a message with extra text before or after the expected one does not
// count.
bool hasLine(const std::string& output, const std::string& line) {
    std::istringstream in(output);
    for (std::string l; std::getline(in, l);)
        if (l == line) return true;
    return false;
}

// The index of the first component of `type` in a template.
std::size_t componentIndex(const json& t, const std::string& type) {
    for (std::size_t i = 0; i < t["components"].size(); ++i)
        if (t["components"][i]["type"] == type) return i;
    // No match gives 0, the same answer as a match in the first component.
    return 0;
}

// Each of these would give a battle that cannot end or reads past a table,
// or aborted the game while it loaded.
const std::vector<Damage>& fatalDamages() {
    static const std::vector<Damage> damages = {
        {"LevelWithTwoWaves",
         [](const BrokenCopy& c) {
             // Removes the third wave; "has 2" holds only while this level has exactly three.
             c.edit("content/levels.json", [](json& j) { j["data"][0]["waves"].erase(2); });
         },
         "content/levels.json: /data/0/waves: needs at least 3 waves, has 2"},
        {"BonusArrayOneShort",
         [](const BrokenCopy& c) {
             c.edit("content/weapons.json", [](json& j) { j["slNhanVat"][0]["slVuKhi"][0]["str"].erase(5); });
         },
         "content/weapons.json: /slNhanVat/0/slVuKhi/0/str: needs at least 6 entries, has 5"},
        {"FourteenSkills",
         [](const BrokenCopy& c) {
             c.edit("content/skills.json", [](json& j) { j["SLNhanVat"][1]["slSKill"].erase(14); });
         },
         "content/skills.json: /SLNhanVat/1/slSKill: needs at least 15 skills, has 14"},
        {"GravityBeyondADouble", [](const BrokenCopy& c) { c.replace("physics.json", "-9.81", "-1e400"); },
         "physics.json: /gravity/1: the number -1e400 is out of range"},
        {"SceneNumberBeyondADouble",
         [](const BrokenCopy& c) {
             // A json value cannot carry 1e400 into the file, so a marker number is saved first
             // and then swapped in the text. The swap changes only the first match, so the marker
             // must not occur earlier in the file.
             c.edit("scenes/scene2.json", [](json& j) { j["objects"][0]["rot"] = 12345.5; });
             c.replace("scenes/scene2.json", "12345.5", "1e400");
         },
         "scenes/scene2.json: /objects/0/rot: the number 1e400 is out of range"},
    };
    return damages;
}

class FatalDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(FatalDamage, StopsTheBattleWithExitOneAndTheProblemLine) {
    const Damage& d = GetParam();
    BrokenCopy copy;
    d.apply(copy);
    // The copy passes its own --assets, hence false for the built ones. The data folder lies in
    // the copy's temporary folder, so no saved progress carries over between entries.
    const auto r = runGame(
        "--headless --scene 2 --frames 30 --data-dir '" + copy.dir.str("data") + "' " + copy.arg(), false);
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_TRUE(hasLine(r.output, d.expectedLine)) << r.output;
    // Exit 1 alone would also fit a run that began the battle and failed later.
    EXPECT_EQ(r.output.find("Bat dau wave"), std::string::npos) << "a battle started:\n" << r.output;
}

INSTANTIATE_TEST_SUITE_P(DamagedAssets, FatalDamage, ::testing::ValuesIn(fatalDamages()),
                         [](const auto& info) { return std::string(info.param.name); });

// Damage only the content check must find: the game lives with it (the
// problem is logged when the template is built), --validate-content fails.
const std::vector<Damage>& checkedDamages() {
    static const std::vector<Damage> damages = {
        {"TemplateContainingItselfTwice",
         [](const BrokenCopy& c) {
             // Two references rather than one: expanding them without a guard would double the
             // work at each level, not just recurse. The 3 in the expected path depends on how
             // many children the template already has.
             c.edit("templates/EffectBlood.json", [](json& j) {
                 j["children"].push_back({{"template", "EffectBlood"}});
                 j["children"].push_back({{"template", "EffectBlood"}});
             });
         },
         "templates/EffectBlood.json: /children/3/template: template \"EffectBlood\" contains itself: "
         "EffectBlood > EffectBlood"},
        {"ChildrenNestedTwentyThousandDeep",
         [](const BrokenCopy& c) {
             // Written as plain text, one object and one array per round, so each round adds two
             // levels of nesting.
             std::string text;
             for (int i = 0; i < 20000; ++i)
                 text += R"({"name": "n", "children": [)";
             text += "{}";
             for (int i = 0; i < 20000; ++i)
                 text += "]}";
             std::ofstream(c.root / "templates/Deep.json") << text;
         },
         "templates/Deep.json: " +
             [] {
                 // Each "/children/0" steps through one array and one object, so 128 of them make
                 // the 256 levels named in the message.
                 std::string p;
                 for (int i = 0; i < 128; ++i)
                     p += "/children/0";
                 return p;
             }() +
             ": nested deeper than 256 levels"},
        {"SkeletonNumberBeyondADouble",
         [](const BrokenCopy& c) {
             c.edit("skeletons/walker1.json", [](json& j) { j["animations"]["atk"]["duration"] = 12345.5; });
             c.replace("skeletons/walker1.json", "12345.5", "1e400");
         },
         "skeletons/walker1.json: /animations/atk/duration: the number 1e400 is out of range"},
        {"ColliderOfNoWidth",
         [](const BrokenCopy& c) {
             c.edit("templates/HeroSpartan.json", [](json& j) {
                 // The edit finds the collider by type, but the expected line holds its index, 2,
                 // so reordering this template's components means changing that line.
                 j["components"][componentIndex(j, "BoxCollider2D")]["size"] = {0, 1};
             });
         },
         "templates/HeroSpartan.json: /components/2/size: each side must be from 0.01 to 10000 units, is [0, "
         "1]"},
        {"AnimationTheSkeletonLacks",
         [](const BrokenCopy& c) {
             c.edit("templates/HeroSpartan.json",
                    [](json& j) { j["components"][componentIndex(j, "Spartan")]["combo4Anim"] = "combo 9"; });
         },
         "templates/HeroSpartan.json: /components/3/combo4Anim: the skeleton \"spartan\" has no animation "
         "\"combo 9\""},
        {"DefaultAnimationTheSkeletonLacks",
         [](const BrokenCopy& c) {
             // The skeleton is edited, yet the line names the template that uses it. The path
             // stops at the component, and the field is named in the message.
             c.edit("skeletons/walker2.json", [](json& j) { j["animations"].erase("move2"); });
         },
         "templates/EnemyWalk2.json: /components/3: anim_RetroGrade: the skeleton \"walker2\" has no "
         "animation "
         "\"move2\""},
    };
    return damages;
}

class CheckedDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(CheckedDamage, TheGameRunsOnAndTheContentCheckNamesIt) {
    const Damage& d = GetParam();
    BrokenCopy copy;
    d.apply(copy);
    auto r = runGame("--validate-content " + copy.arg(), false);
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_TRUE(hasLine(r.output, d.expectedLine)) << r.output;

    // The same damaged copy is now played; 240 frames bound the run, and exit 0 shows that the
    // damage did not stop it.
    r = runGame("--headless --seed 3 --autoplay --scene 2 --frames 240 --data-dir '" + copy.dir.str("data") +
                    "' " + copy.arg(),
                false);
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

INSTANTIATE_TEST_SUITE_P(DamagedAssets, CheckedDamage, ::testing::ValuesIn(checkedDamages()),
                         [](const auto& info) { return std::string(info.param.name); });

// Every problem the check prints points at a JSON path that exists in its file.
TEST(DamagedAssets, EveryProblemPointsAtAPathInItsFile) {
    BrokenCopy copy;
    // Edits parse the file again, and 1e400 does not parse, so no later edit may touch a file that
    // already received it.
    for (const auto& d : fatalDamages())
        d.apply(copy);
    for (const auto& d : checkedDamages())
        if (std::string(d.name) != "ChildrenNestedTwentyThousandDeep") d.apply(copy);
    // Adds kinds of damage the tables lack: missing keys, an unknown skeleton name and an
    // unexpected key.
    copy.edit("content/weapons.json", [](json& j) { j["slNhanVat"][0]["slVuKhi"][3].erase("price"); });
    copy.edit("skeletons/archer.json", [](json& j) { j["slots"][0].erase("bone"); });
    copy.edit("templates/EnemyWalk1.json", [](json& j) { j["components"][0]["skeleton"] = "nobody"; });
    copy.edit("scenes/scene0.json", [](json& j) { j["objects"][0]["typo"] = 1; });

    const auto r = runGame("--validate-content " + copy.arg(), false);
    EXPECT_EQ(r.exitCode, 1);
    std::istringstream in(r.output);
    int checked = 0;
    for (std::string line; std::getline(in, line);) {
        const auto colon = line.find(": ");
        const auto next = colon == std::string::npos ? colon : line.find(": ", colon + 2);
        // For "content/levels.json: /data/0/waves: needs", colon is 19 and next is 34, so the path
        // is the 13 characters from 21. Lines without two separators or a leading slash are not
        // problems with a path.
        if (next == std::string::npos || line.compare(colon + 2, 1, "/") != 0) continue;
        const std::string file = line.substr(0, colon);
        const std::string path = line.substr(colon + 2, next - colon - 2);
        if (path == "/" || !std::filesystem::exists(copy.root / file)) continue;
        // The texts beyond a double do not parse, and point at where they are.
        std::string text = readText(copy.root / file);
        // Each pass removes one match, so the loop ends; "-1e400" turns into "-0", which still
        // parses.
        for (auto at = text.find("1e400"); at != std::string::npos; at = text.find("1e400"))
            text.replace(at, 5, "0");
        const json doc = json::parse(text, nullptr, false);
        if (doc.is_discarded()) continue; // nested too deep for this reader
        // A missing key has no path of its own, so its problem has to point at the object that
        // lacks it.
        EXPECT_TRUE(doc.contains(json::json_pointer(path))) << line;
        ++checked;
    }
    // Keeps the test from passing when the loop skipped nearly every line.
    EXPECT_GT(checked, 10) << r.output;
}

} // namespace
