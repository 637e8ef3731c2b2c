// Broken copies of the real content, one fault each, built in a temporary folder: every fault is
// reported as an error naming its file and JSON path, and nothing else is reported.

#include "content/ContentFixture.h"
#include "data/content/Content.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <unistd.h>

namespace gb::content {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Binary mode keeps the bytes as they are on disk, so offsets, line counts and columns worked out
// from this text match the file. A file that can't be opened gives an empty string, not an error.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces the whole file: trunc drops the old content, so a shorter text leaves no tail of the
// longer one behind.
void writeText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// A copy of assets/content/ in a fresh temporary folder, removed when the copy goes.
class ContentCopy {
public:
    // The folder name joins the process id, a counter and the running test's name, so parallel
    // processes and several copies within one process don't collide. It needs a running test,
    // because current_test_info() is null outside one.
    ContentCopy() {
        static int counter = 0;
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = fs::temp_directory_path() / ("gb_content_" + std::to_string(::getpid()) + "_" +
                                             std::to_string(counter++) + "_" + test->name());
        // A parameterised test's name holds a "/", so root_ can be more than one level deep;
        // create_directories makes the missing levels. The "content" folder must exist before the
        // copying starts, since copy_file doesn't create parent folders.
        fs::create_directories(root_ / "content");
        for (std::string_view f : {kLevelsFile, kSkillsFile, kWeaponsFile, kDiamondsFile})
            fs::copy_file(test::sourceAssets() / f, root_ / f);
    }
    // The error_code overload reports a failed removal through its argument instead of throwing,
    // since an exception leaving a destructor would end the whole test run.
    ~ContentCopy() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    // Two objects holding the same root_ would each remove the folder, the first one while the
    // other still needs it.
    ContentCopy(const ContentCopy&) = delete;
    ContentCopy& operator=(const ContentCopy&) = delete;

    const fs::path& root() const { return root_; }
    fs::path file(std::string_view relative) const { return root_ / relative; }

    // Rewrites one file through a parse, edit and dump cycle. The file must still be valid JSON,
    // since parse throws otherwise. The dump changes layout and key order as well as the edited
    // value, so faults that depend on exact text or line numbers are made with writeText instead.
    // The method is const because only the disk changes, not root_.
    void editJson(std::string_view relative, const std::function<void(Json&)>& edit) const {
        Json j = Json::parse(readText(file(relative)));
        edit(j);
        writeText(file(relative), j.dump(2));
    }

    // Runs both stages over one list: problems found while loading come first, those of the shape
    // check after them. The shape check runs even when loading has failed, so a test also sees
    // whatever it adds for a file that couldn't be read.
    std::vector<LoadProblem> loadAndCheck(const AssetLookup& assets) const {
        std::vector<LoadProblem> problems;
        const ContentTables tables = loadContent(root_, problems);
        checkContentShape(tables, assets, problems);
        return problems;
    }

private:
    fs::path root_;
};

// One row of the table. A row sets either edit or editText and leaves the other empty; the test
// calls whichever is set.
struct BrokenCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    std::string_view file;
    std::function<void(Json&)> edit; // a change to the parsed file, or
    std::function<std::optional<std::string>(std::string)>
        editText;           // a change to its text; nullopt deletes it
    // Compared for equality, unlike messageHas, which only has to occur somewhere in the message.
    std::string path;       // expected JSON pointer ("" for the whole file)
    std::string messageHas; // expected part of the message
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}

std::string dumpAll(const std::vector<LoadProblem>& problems) {
    std::string out;
    for (const auto& p : problems)
        out += "  " + p.format() + "\n";
    return out;
}

// The skills file with a stray comma after the second skill's "coinIncrease"; the error points
// at the line holding it.
std::optional<std::string> strayComma(std::string text) {
    // The anchor includes the value and its comma, so the insertion turns "25," into "25,,". If
    // the content no longer holds this text, the result is nullopt, which the table-driven test
    // takes as an order to delete the file; the case then fails because the message isn't the
    // expected one.
    const std::string anchor = "\"coinIncrease\": 25,";
    const auto at = text.find(anchor);
    if (at == std::string::npos) return std::nullopt;
    text.insert(at + anchor.size(), 1, ',');
    return text;
}

std::size_t lineOf(const std::string& text, const std::string& needle) {
    const auto at = text.find(needle);
    return static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n')) + 1;
}

// Indices are zero-based positions in the real content, so shortening or reordering that content
// can break rows here. A non-const operator[] on a JSON array pads it with nulls when the index is
// past the end, which would add faults beyond the intended one. A missing field is expected at the
// path of the object that lacks it, while a bad value is expected at its own path.
const std::vector<BrokenCase>& brokenCases() {
    static const std::vector<BrokenCase> cases = {
        {"MissingField",
         kLevelsFile,
         [](Json& j) { j["data"][3]["waves"][0].erase("MonsterMaxaTime"); },
         {},
         "/data/3/waves/0",
         "missing field \"MonsterMaxaTime\""},
        {"WaveWithNoMonster",
         kLevelsFile,
         [](Json& j) { j["data"][2]["waves"][1]["monster"] = Json::array(); },
         {},
         "/data/2/waves/1/monster",
         "at least 1 monster template"},
        {"RecipeWithThreeMaterials",
         kDiamondsFile,
         [](Json& j) {
             // Both lists lose their fourth entry, so they still agree in length and the fault is
             // the number of materials itself. RecipeCountsShort covers the other case, where only
             // the counts are short.
             j["UpgradeWeapon"][2]["idNguyenLieu"].erase(3);
             j["UpgradeWeapon"][2]["slNguyenLieu"].erase(3);
         },
         {},
         "/UpgradeWeapon/2/idNguyenLieu",
         "exactly 4 materials"},
        {"MalformedJson", kSkillsFile, {}, strayComma, "", "malformed JSON at line "},
        {"MissingFile",
         kDiamondsFile,
         {},
         [](std::string) { return std::optional<std::string>(); },
         "",
         "cannot open"},
        {"TopLevelNotAnObject",
         kWeaponsFile,
         [](Json& j) { j = Json::array(); },
         {},
         "",
         "expected an object"},
        {"PriceAsText",
         kWeaponsFile,
         [](Json& j) { j["slNhanVat"][1]["slVuKhi"][4]["price"] = "1900"; },
         {},
         "/slNhanVat/1/slVuKhi/4/price",
         "expected an integer, found a string"},
        {"FractionalCount",
         kLevelsFile,
         [](Json& j) { j["data"][9]["waves"][1]["totalAmountMonster"] = 2.5; },
         {},
         "/data/9/waves/1/totalAmountMonster",
         "expected an integer"},
        {"CountOutOfRange",
         kLevelsFile,
         [](Json& j) { j["data"][0]["totalTarget"] = 3000000000u; },
         {},
         "/data/0/totalTarget",
         "out of range"},
        {"LevelNotAnObject",
         kLevelsFile,
         [](Json& j) { j["data"][4] = 7; },
         {},
         "/data/4",
         "expected an object"},
        {"UnknownSkillKind",
         kSkillsFile,
         [](Json& j) { j["SLNhanVat"][0]["slSKill"][6]["loaiSkill"] = "passive"; },
         {},
         "/SLNhanVat/0/slSKill/6/loaiSkill",
         "\"biDong\" or \"chuDong\""},
        {"TwoWaves",
         kLevelsFile,
         [](Json& j) { j["data"][0]["waves"].erase(2); },
         {},
         "/data/0/waves",
         "at least 3 waves"},
        {"NoMonsterInWave",
         kLevelsFile,
         [](Json& j) { j["data"][12]["waves"][0]["totalAmountMonster"] = 0; },
         {},
         "/data/12/waves/0/totalAmountMonster",
         "at least 1"},
        {"NoCapInWave",
         kLevelsFile,
         [](Json& j) { j["data"][1]["waves"][2]["MonsterMaxaTime"] = 0; },
         {},
         "/data/1/waves/2/MonsterMaxaTime",
         "at least 1"},
        {"MapStyleOutOfRange",
         kLevelsFile,
         [](Json& j) { j["data"][30]["idMap"] = 5; },
         {},
         "/data/30/idMap",
         "not a map style"},
        {"ThreeDrops",
         kLevelsFile,
         [](Json& j) {
             // The braces build a JSON array, not an object, because the elements aren't key and
             // value pairs. All three numbers are valid diamond kinds, so only the length is
             // wrong.
             j["data"][8]["idDiamondDrop"] = {1, 2, 3};
         },
         {},
         "/data/8/idDiamondDrop",
         "at least 4 diamond kinds"},
        {"DropOfUnknownDiamond",
         kLevelsFile,
         [](Json& j) { j["data"][5]["idDiamondDrop"][2] = 12; },
         {},
         "/data/5/idDiamondDrop/2",
         "not a diamond kind (0 to 11)"},
        {"BossLevelWithoutBoss",
         kLevelsFile,
         [](Json& j) { j["data"][6]["Boss"] = ""; },
         {},
         "/data/6/Boss",
         "names no template"},
        {"OneHeroOfSkills",
         kSkillsFile,
         [](Json& j) { j["SLNhanVat"].erase(1); },
         {},
         "/SLNhanVat",
         "at least 2 heroes"},
        {"FourteenSkills",
         kSkillsFile,
         [](Json& j) { j["SLNhanVat"][1]["slSKill"].erase(14); },
         {},
         "/SLNhanVat/1/slSKill",
         "at least 15 skills"},
        {"PassiveTextWithDamage",
         kSkillsFile,
         [](Json& j) { j["SLNhanVat"][0]["slSKill"][2]["descriable"] = "Veteran: # more experience."; },
         {},
         "/SLNhanVat/0/slSKill/2/descriable",
         "\"#\" has no value"},
        {"ActiveTextWithPercent",
         kSkillsFile,
         [](Json& j) { j["SLNhanVat"][1]["slSKill"][8]["descriableVNI"] = "Bão kiếm: tăng &."; },
         {},
         "/SLNhanVat/1/slSKill/8/descriableVNI",
         "\"&\" has no value"},
        {"OneHeroOfWeapons",
         kWeaponsFile,
         [](Json& j) { j["slNhanVat"].erase(0); },
         {},
         "/slNhanVat",
         "at least 2 heroes"},
        {"NoWeapons",
         kWeaponsFile,
         [](Json& j) { j["slNhanVat"][1]["slVuKhi"] = Json::array(); },
         {},
         "/slNhanVat/1/slVuKhi",
         "at least 1 weapon"},
        {"SixteenWeapons",
         kWeaponsFile,
         [](Json& j) {
             // A reference, so that the loop grows the list inside j and not a copy of it.
             Json& list = j["slNhanVat"][0]["slVuKhi"];
             // Stops at 16, the first size over the limit of 15. The added entries repeat weapon
             // 0, which is well formed, so the length is the only fault.
             while (list.size() < 16)
                 list.push_back(list[0]);
         },
         {},
         "/slNhanVat/0/slVuKhi",
         "at most 15"},
        {"ShortBonusArray",
         kWeaponsFile,
         [](Json& j) { j["slNhanVat"][0]["slVuKhi"][3]["mana"].erase(5); },
         {},
         "/slNhanVat/0/slVuKhi/3/mana",
         "at least 6 entries"},
        {"FourLevelFrames",
         kWeaponsFile,
         [](Json& j) { j["colorLevelWeapon"].erase(4); },
         {},
         "/colorLevelWeapon",
         "at least 5 level frames"},
        {"NoRecipeForLevelFour",
         kDiamondsFile,
         [](Json& j) { j["UpgradeWeapon"].erase(4); },
         {},
         "/UpgradeWeapon",
         "at least 5 entries"},
        {"RecipePastTheTopLevel",
         kDiamondsFile,
         [](Json& j) { j["UpgradeWeapon"].push_back(j["UpgradeWeapon"][4]); },
         {},
         "/UpgradeWeapon",
         "the top level"},
        {"RecipeCountsShort",
         kDiamondsFile,
         [](Json& j) { j["UpgradeWeapon"][1]["slNguyenLieu"].erase(0); },
         {},
         "/UpgradeWeapon/1/slNguyenLieu",
         "exactly 4 counts"},
        {"RecipeNeedsNone",
         kDiamondsFile,
         [](Json& j) { j["UpgradeWeapon"][4]["slNguyenLieu"][1] = 0; },
         {},
         "/UpgradeWeapon/4/slNguyenLieu/1",
         "at least 1"},
        {"RecipeOfUnknownDiamond",
         kDiamondsFile,
         [](Json& j) { j["UpgradeWeapon"][3]["idNguyenLieu"][0] = -1; },
         {},
         "/UpgradeWeapon/3/idNguyenLieu/0",
         "not a diamond kind"},
    };
    return cases;
}

class BrokenContent : public ::testing::TestWithParam<BrokenCase> {};

// Copies the content, breaks one file, loads and checks the copy, then looks for the expected
// problem. Other problems are accepted as long as they name the same file, because one fault may
// be reported in more than one place.
TEST_P(BrokenContent, NamesTheFileAndPath) {
    const BrokenCase& c = GetParam();
    const ContentCopy copy;
    const fs::path target = copy.file(c.file);
    if (c.edit) copy.editJson(c.file, c.edit);
    if (c.editText) {
        // The text is read before the file is touched, and the result decides between rewriting
        // and deleting it.
        const auto text = c.editText(readText(target));
        if (text)
            writeText(target, *text);
        else
            fs::remove(target);
    }

    // SharedNames is used in its lenient form, where a missing asset is only a warning. The faults
    // in the table must be errors even so.
    const auto problems = copy.loadAndCheck(test::SharedNames());
    ASSERT_FALSE(problems.empty()) << "the fault went unnoticed";
    // Searches the list instead of looking at a fixed position, since the order and number of
    // problems can differ from case to case.
    const auto hit = std::find_if(problems.begin(), problems.end(), [&](const LoadProblem& p) {
        return p.path == c.path && p.message.find(c.messageHas) != std::string::npos;
    });
    // Must be an ASSERT: the lines below dereference hit, which is not allowed for end().
    ASSERT_NE(hit, problems.end()) << "expected " << c.path << ": ..." << c.messageHas << "...\ngot:\n"
                                   << dumpAll(problems);
    EXPECT_FALSE(hit->warning);
    EXPECT_TRUE(hasErrors(problems));
    // An empty pointer, meaning the whole file, is printed as "/". TopLevelNotAnObject therefore
    // starts with "content/weapons.json: /: ", while LevelNotAnObject starts with
    // "content/levels.json: /data/4: ".
    const std::string where = (c.path.empty() ? "/" : c.path) + ": ";
    EXPECT_EQ(hit->format(), std::string(c.file) + ": " + where + hit->message);
    // The other three files are untouched copies, so a problem naming one of them means that a
    // fault in one file spills over into the checks of another.
    for (const auto& p : problems)
        EXPECT_EQ(p.file, c.file) << "noise from an intact file: " << p.format();
}

// The generator replaces the default numeric suffix with the case's name, so a single case can be
// picked with a test filter and a failure names its fault.
INSTANTIATE_TEST_SUITE_P(OneFaultEach, BrokenContent, ::testing::ValuesIn(brokenCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BrokenContentDetail, MalformedJsonGivesLineAndColumn) {
    const ContentCopy copy;
    // The broken text is kept, because the expected line and column are worked out from it instead
    // of being written down as numbers that would age with the content.
    const std::string text = *strayComma(readText(copy.file(kSkillsFile)));
    writeText(copy.file(kSkillsFile), text);
    const auto problems = copy.loadAndCheck(test::SharedNames());
    // Exactly one problem: parsing ends at the first syntax error, and the shape check must add
    // nothing for the file that failed to parse.
    ASSERT_EQ(problems.size(), 1u) << dumpAll(problems);
    // The parser stops at the second comma, where a key should start.
    const std::string needle = "\"coinIncrease\": 25,,";
    // Index of the needle's last character, the second comma. The needle is 20 characters long, so
    // this is its start plus 19.
    const std::size_t at = text.find(needle) + needle.size() - 1;
    // One-based column: with the last newline at index 100 and the comma at 120, the column is 20.
    // On the first line rfind gives npos, and the unsigned subtraction wraps to at + 1, which is
    // still right.
    const std::size_t column = at - text.rfind('\n', at);
    const std::string expected = "malformed JSON at line " + std::to_string(lineOf(text, needle)) +
                                 ", column " + std::to_string(column) + ": ";
    // rfind with position 0 can only match at the start, so this is a prefix test. The parser's
    // own wording after the colon is left open.
    EXPECT_EQ(problems[0].message.rfind(expected, 0), 0u) << problems[0].message;
}

// A name the asset tree lacks is a warning while art is being made, an error once it is all in.
TEST(BrokenContentDetail, MissingAssetsWarnUntilTheyAreErrors) {
    const ContentCopy copy;
    // Both edits keep the JSON well formed and the right shape; only the names are unknown to
    // SharedNames. One is a template and the other a sprite, so both lookups are used.
    copy.editJson(kLevelsFile, [](Json& j) { j["data"][0]["waves"][1]["monster"][0] = "EnemyGhost"; });
    copy.editJson(kWeaponsFile, [](Json& j) { j["colorLevelWeapon"][2] = "ui/frames/nope"; });

    const auto lenient = copy.loadAndCheck(test::SharedNames(false));
    ASSERT_EQ(lenient.size(), 2u) << dumpAll(lenient);
    EXPECT_FALSE(hasErrors(lenient));
    // The fixed indices rely on the levels being checked before the weapons.
    EXPECT_EQ(lenient[0].format(),
              "content/levels.json: /data/0/waves/1/monster/0: warning: no template named \"EnemyGhost\"");
    EXPECT_EQ(lenient[1].format(),
              "content/weapons.json: /colorLevelWeapon/2: warning: no sprite named \"ui/frames/nope\"");

    // The same folder is loaded a second time, so the lookup's flag is the only difference from
    // the lenient run. The message itself stays the same, as the "warning: " part is added by
    // format().
    const auto strict = copy.loadAndCheck(test::SharedNames(true));
    ASSERT_EQ(strict.size(), 2u) << dumpAll(strict);
    EXPECT_FALSE(strict[0].warning);
    EXPECT_EQ(strict[0].message, "no template named \"EnemyGhost\"");
}

} // namespace
} // namespace gb::content
