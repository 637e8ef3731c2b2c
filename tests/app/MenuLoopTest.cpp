// From the first screen into a battle by object names, as a player would, on a
// fresh profile: character select, hero 1, Play, home, the shop buys and equips
// a weapon, level select, level 0, Play, the battle of hero 1. A dump at each
// step shows the screen's named objects.

#include "RunGame.h"

#include <gtest/gtest.h>
#include <sstream>

using namespace gbtest;
using nlohmann::json;

namespace {

std::filesystem::path sourceFile(const std::string& rel) {
    return std::filesystem::path(env("GB_SOURCE_ASSETS")).parent_path() / rel;
}

const json& named(const json& dump, const std::string& name) {
    const json* o = findObject(dump, name);
    if (!o) throw std::runtime_error("no object " + name + " in the dump");
    return *o;
}

// The first object of that name below a dumped object.
json inside(const json& object, const std::string& name) {
    const json below = {{"objects", object.value("children", json::array())}};
    const json* o = findObject(below, name);
    if (!o) throw std::runtime_error("no " + name + " under " + object.at("name").get<std::string>());
    return *o;
}

// Plays a committed script with its OUT replaced by the run's folder.
RunResult runScript(const TempDir& dir, const std::string& script, const std::string& args) {
    std::string text = readText(sourceFile("tests/app/scripts/" + script));
    for (auto at = text.find("OUT"); at != std::string::npos; at = text.find("OUT"))
        text.replace(at, 3, dir.str());
    std::ofstream(dir.path / "script.txt") << text;
    const bool draws = text.find(" screenshot ") != std::string::npos;
    return runGame("--headless --seed 5 --data-dir " + dir.str("data") + " " + args + " --script " +
                       dir.str("script.txt"),
                   true, draws ? kDrawsPictures : "");
}

// Every name is an object of the dump.
void expectObjects(const json& dump, std::initializer_list<const char*> names) {
    for (const char* n : names)
        EXPECT_NE(findObject(dump, n), nullptr) << n;
}

} // namespace

TEST(MenuLoop, AScriptPlaysFromCharacterSelectIntoTheBattleOfTheChosenHero) {
    TempDir dir;
    const auto r = runScript(dir, "menu_loop.txt", "--pref levelhero1=3");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    auto dump = [&](const char* name) { return readJson(dir.path / (std::string(name) + ".json")); };

    const json select = dump("select");
    EXPECT_EQ(select.at("scene"), 0);
    expectObjects(select, {"SelectCharacter", "spartan", "darkNight", "btnPlay", "txtNameHero", "txtLevel",
                           "spatha1", "spatha2", "darknight1", "darkknight2", "Loading", "MobileRewardAd"});
    const json warrior = dump("select_warrior");
    EXPECT_EQ(named(warrior, "txtNameHero").at("text"), "Warrior");
    EXPECT_EQ(named(warrior, "txtLevel").at("text"), "Level 3");

    const json home = dump("home");
    EXPECT_EQ(home.at("scene"), 1);
    expectObjects(home,
                  {"ControlHome",  "txtLV",         "txtAtk",      "txtDef",          "txtHP",
                   "txtMp",        "txtCoin",       "txtCoin1",    "txtCoin2",        "btnSetting",
                   "btnBack",      "btnExit",       "imgExit",     "dialogXemVideo",  "panelExit",
                   "dialogExit",   "bgSpartan",     "bgDarkNight", "sliderMusic",     "sliderSound",
                   "DialogWeapon", "DialogUpgrade", "DialogSkill", "DialogInventory", "DialogSelectLevel"});
    EXPECT_TRUE(named(home, "bgDarkNight").at("active"));
    EXPECT_EQ(named(home, "txtLV").at("text"), "Lv : 3");
    EXPECT_EQ(named(home, "txtCoin").at("text"), "500");

    // The shop: the Knight's Blade bought for its 300 and equipped.
    const json shop = dump("shop");
    expectObjects(shop, {"DialogWeapon", "content", "Weapon0", "Weapon7"});
    EXPECT_TRUE(inside(named(shop, "DialogWeapon"), "panel").at("active"));
    EXPECT_TRUE(inside(named(shop, "DialogWeapon"), "dialog").at("active"));
    const json prefs = dump("shop_prefs");
    EXPECT_EQ(prefs.at("coin"), 200);
    EXPECT_EQ(prefs.at("char1unlockwp1"), 1);
    EXPECT_EQ(prefs.at("equipwphero1"), 1);
    EXPECT_EQ(named(shop, "txtCoin1").at("text"), "200");
    // The home model wears it.
    const json equipped = dump("home_equipped");
    const json model = inside(named(equipped, "bgDarkNight"), "HeroModel");
    EXPECT_EQ(model.at("fields").at("sword"), "sword_1");

    const json play = dump("play");
    expectObjects(play,
                  {"dialogPlay", "txtNameMap", "txtslTarget", "txtExp", "itemDrop0", "Level0", "MapPager"});
    EXPECT_EQ(named(play, "txtExp").at("text"), "+5");
    EXPECT_EQ(inside(named(play, "dialogPlay"), "txtLevel").at("text"), "Level 1");

    const json battle = dump("battle");
    EXPECT_EQ(battle.at("scene"), 2);
    EXPECT_NE(findObject(battle, "HeroWarrior"), nullptr);
    EXPECT_EQ(findObject(battle, "HeroSpartan"), nullptr);
    EXPECT_EQ(dump("battle_prefs").at("level"), 0);
}

// The same way with the gamepad alone: the spartan picked, home, level select,
// level 1 and its Play, each by the d-pad or the stick and A. A picture taken
// on the way (a hidden window) does not cost the pad its events.
TEST(MenuLoop, AScriptOfPadLinesOnlyPlaysIntoTheBattleOfTheChosenHero) {
    TempDir dir;
    const std::string script = readText(sourceFile("tests/app/scripts/pad_menus.txt"));
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string at, time, verb;
        if (!(words >> at >> time >> verb) || at != "at") continue; // a comment or a blank
        const bool records =
            verb == "dump-scene" || verb == "dump-prefs" || verb == "screenshot" || verb == "quit";
        EXPECT_TRUE(verb == "pad" || records) << "not the pad: " << line;
    }
    const auto r = runScript(dir, "pad_menus.txt", "");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    auto dump = [&](const char* name) { return readJson(dir.path / (std::string(name) + ".json")); };

    const json select = dump("select");
    EXPECT_EQ(select.at("scene"), 0);
    EXPECT_EQ(named(select, "txtNameHero").at("text"), "Spartan");
    const json home = dump("home");
    EXPECT_EQ(home.at("scene"), 1);
    EXPECT_TRUE(named(home, "bgSpartan").at("active"));
    EXPECT_TRUE(named(home, "FocusFrame").at("active")) << "the frame shows where the pad is";
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.path / "home.png"));
    const json play = dump("play");
    EXPECT_TRUE(named(play, "dialogPlay").at("active"));
    EXPECT_EQ(inside(named(play, "dialogPlay"), "txtLevel").at("text"), "Level 1");

    const json battle = dump("battle");
    EXPECT_EQ(battle.at("scene"), 2);
    EXPECT_NE(findObject(battle, "HeroSpartan"), nullptr);
    EXPECT_EQ(findObject(battle, "HeroWarrior"), nullptr);
    const json prefs = dump("battle_prefs");
    EXPECT_EQ(prefs.at("selecthero"), 0);
    EXPECT_EQ(prefs.at("level"), 0);
}
