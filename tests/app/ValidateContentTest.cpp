/*
 * Runs the game with --validate-content and judges the check by its exit code and printed text.
 * The first case takes the game's own content. The other two damage a BrokenCopy, pass its root
 * through --assets, and look for each damaged file and JSON path in the output.
 */
#include "RunGame.h"

#include <gtest/gtest.h>

using namespace gbtest;
namespace fs = std::filesystem;

TEST(ValidateContent, ShippedContentHasNoErrors) {
    auto r = runGame("--validate-content");
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST(ValidateContent, EachBrokenPieceIsNamedWithFileAndPath) {
    BrokenCopy copy(BrokenCopy::Art::Copied);
    auto levels = copy.load("content/levels.json");
    // Indexes count from zero in the data as in the reported path, so this edit must come back as
    // /data/2/waves/1/monster.
    levels["data"][2]["waves"][1]["monster"] = nlohmann::json::array();
    copy.save("content/levels.json", levels);
    auto weapons = copy.load("content/weapons.json");
    weapons["slNhanVat"][0]["slVuKhi"][3].erase("price");
    copy.save("content/weapons.json", weapons);
    auto diamonds = copy.load("content/diamonds.json");
    // Drops the fourth entry from both parallel arrays, so their lengths still agree and only the
    // count of three is wrong. The recipe is searched for rather than fixed, which is why the
    // expected path stops at /UpgradeWeapon/.
    for (auto& recipe : diamonds["UpgradeWeapon"])
        if (recipe["idNguyenLieu"].size() == 4) {
            recipe["idNguyenLieu"].erase(3);
            recipe["slNguyenLieu"].erase(3);
            break;
        }
    copy.save("content/diamonds.json", diamonds);
    // The temporary stream closes at the end of the statement, so the cut-off JSON is on disk
    // before the game starts.
    std::ofstream(copy.root / "content/skills.json") << "{ \"SLNhanVat\": [ ";
    fs::remove(copy.root / "art/icons/diamonds/diamond_03.png");
    fs::create_directories(copy.root / "templates");
    std::ofstream(copy.root / "templates/Broken.json")
        << R"({"name": "x", "components": [{"type": "NoSuchThing"}]})";

    auto r = runGame("--validate-content --assets '" + copy.root.string() + "'", false);
    // A single run has to report all six broken pieces; stopping at the first, or at the
    // unparsable file, would fail the expectations below.
    EXPECT_EQ(r.exitCode, 1);
    const std::string& out = r.output;
    EXPECT_NE(out.find("content/weapons.json: /slNhanVat/0/slVuKhi/3: missing field \"price\""),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("content/levels.json: /data/2/waves/1/monster"), std::string::npos) << out;
    EXPECT_NE(out.find("content/diamonds.json: /UpgradeWeapon/"), std::string::npos) << out;
    EXPECT_NE(out.find("content/skills.json"), std::string::npos) << out;
    EXPECT_NE(out.find("malformed JSON"), std::string::npos) << out;
    EXPECT_NE(out.find("templates/Broken.json: /components/0/type"), std::string::npos) << out;
    EXPECT_NE(out.find("content/diamonds.json: /slDiamond/3/icon: no sprite named"), std::string::npos)
        << out;
}

// A warning fails the check as an error does: a level whose boss template is
// missing would never end.
TEST(ValidateContent, AWarningFailsTheCheckToo) {
    BrokenCopy copy;
    fs::remove(copy.root / "templates/BossButcher.json");
    auto r = runGame("--validate-content --assets '" + copy.root.string() + "'", false);
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("content/levels.json: /data/20/Boss: warning: no template named \"BossButcher\""),
              std::string::npos)
        << r.output;
}
