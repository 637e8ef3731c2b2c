// The battle scene end to end: the gatebreak binary loads scene 2 on a fresh
// profile (plus a few saved keys) and the scene dump shows what the battle
// set up from its scene references.

#include "app/RunGame.h"

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace gbtest;
using nlohmann::json;

namespace {

// Breadth first, like the game's own finding.
const json* find(const json& dump, const std::string& name) {
    std::vector<const json*> queue;
    for (const auto& o : dump.at("objects"))
        queue.push_back(&o);
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (queue[i]->at("name") == name) return queue[i];
        if (queue[i]->contains("children"))
            for (const auto& c : queue[i]->at("children"))
                queue.push_back(&c);
    }
    return nullptr;
}

// The named object, or the test stops with its name.
const json& need(const json& dump, const std::string& name) {
    if (const json* o = find(dump, name)) return *o;
    throw std::runtime_error("no object " + name + " in the scene");
}

const json& child(const json& o, const std::string& name) {
    for (const auto& c : o.at("children"))
        if (c.at("name") == name) return c;
    throw std::runtime_error("no child " + name + " under " + o.at("name").get<std::string>());
}

json runBattle(TempDir& dir, const std::string& prefs, int frames = 30) {
    const auto r =
        runGame("--headless --seed 3 --scene 2 --frames " + std::to_string(frames) + " --data-dir " +
                dir.str("data") + " " + prefs + " --dump-scene " + dir.str("scene.json"));
    if (r.exitCode != 0)
        throw std::runtime_error("gatebreak exited with " + std::to_string(r.exitCode) + ":\n" + r.output);
    return readJson(dir.path / "scene.json");
}

// Width and height from a PNG's header.
bool pngSize(const std::string& path, std::uint32_t& w, std::uint32_t& h) {
    const std::string s = readText(path);
    if (s.size() < 24 || s.compare(1, 3, "PNG") != 0) return false;
    auto be = [&](std::size_t at) {
        return (std::uint32_t(std::uint8_t(s[at])) << 24) | (std::uint32_t(std::uint8_t(s[at + 1])) << 16) |
               (std::uint32_t(std::uint8_t(s[at + 2])) << 8) | std::uint32_t(std::uint8_t(s[at + 3]));
    };
    w = be(16);
    h = be(20);
    return true;
}

} // namespace

// Which hero and which map the battle builds from "selecthero" and "level".
TEST(BattleScene, TheHeroAndTheMapFollowTheSavedChoice) {
    struct Case {
        const char* prefs;
        const char* hero;
        const char* otherHero;
        const char* map;
        const char* jumpIcon;
    } cases[] = {
        {"", "HeroSpartan", "HeroWarrior", "MapSpartan1", "ui/hud/jump_spartan"},
        {"--pref selecthero=1", "HeroWarrior", "HeroSpartan", "MapWarrior1", "ui/hud/jump_warrior"},
        {"--pref level=12", "HeroSpartan", "HeroWarrior", "MapSpartan2", "ui/hud/jump_spartan"},
        {"--pref selecthero=1 --pref level=30", "HeroWarrior", "HeroSpartan", "MapWarrior5",
         "ui/hud/jump_warrior"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefs);
        TempDir dir;
        const json scene = runBattle(dir, c.prefs);
        // The hero is the controller's child, standing where the scene put it.
        const json& hero = child(need(scene, "GameManager"), c.hero);
        EXPECT_NEAR(hero.at("pos")[0].get<float>(), need(scene, "posSummonHero").at("pos")[0].get<float>(),
                    0.01f);
        EXPECT_EQ(hero.at("tag"), "Player");
        EXPECT_EQ(find(scene, c.otherHero), nullptr);
        // One map, at the world origin, with no parent.
        int maps = 0;
        for (const auto& o : scene.at("objects"))
            if (o.at("name").get<std::string>().rfind("Map", 0) == 0) {
                ++maps;
                EXPECT_EQ(o.at("name"), c.map);
                EXPECT_EQ(o.at("pos"), json::array({0, 0}));
            }
        EXPECT_EQ(maps, 1);
        EXPECT_EQ(child(need(scene, "Skill4"), "Icon").at("sprite"), c.jumpIcon);
    }
}

TEST(BattleScene, AFreshProfileFillsTheStatusPanelAndLocksTheTreeSkills) {
    TempDir dir;
    const json scene = runBattle(dir, "");
    const json& fields = need(scene, "GameManager").at("fields");
    const std::string health = std::to_string(fields.at("Health").get<int>());
    const std::string mana = std::to_string(fields.at("Mana").get<int>());
    EXPECT_EQ(need(scene, "TextHP").at("text"), health + "/" + health);
    EXPECT_EQ(need(scene, "TextMP").at("text"), mana + "/" + mana);
    EXPECT_EQ(need(scene, "txtLevelHero").at("text"), "1");
    EXPECT_EQ(need(scene, "icon").at("sprite"), "ui/portraits/spartan");

    // Attack, skill 1 and jump are usable; skills 2 and 3 wait for the skill tree.
    for (const char* b : {"Skill0", "Skill1", "Skill4"})
        EXPECT_TRUE(need(scene, b).at("interactable")) << b;
    for (const char* b : {"Skill2", "Skill3"}) {
        const json& button = need(scene, b);
        EXPECT_FALSE(button.at("interactable")) << b;
        EXPECT_TRUE(child(button, "Lock").at("active")) << b;
        EXPECT_FALSE(child(button, "Icon").at("active")) << b;
    }
    // The four slots of the diamond panel show the level's drop kinds.
    const json& slots = need(scene, "parentItem").at("children");
    ASSERT_EQ(slots.size(), 4u);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(slots[k].at("children")[0].at("sprite"), "icons/diamonds/diamond_0" + std::to_string(k));

    // Wave 0's two portals are open, the later ones still closed.
    for (const char* p : {"Portal0_0", "Portal0_1"})
        EXPECT_TRUE(need(scene, p).at("active")) << p;
    for (const char* p : {"Portal1_0", "Portal1_1", "Portal2_0", "Portal2_1"})
        EXPECT_FALSE(need(scene, p).at("active")) << p;
    for (const char* hidden : {"BossBar", "imgContinue", "dialogXemVideo", "dialogUplv", "dialogPause"})
        EXPECT_FALSE(need(scene, hidden).at("active")) << hidden;
}

TEST(BattleScene, ABoughtRowOpensItsSkillButton) {
    TempDir dir;
    const json scene = runBattle(dir, "--pref char0skill5=5");
    const json& button = need(scene, "Skill2");
    EXPECT_TRUE(button.at("interactable"));
    EXPECT_FALSE(child(button, "Lock").at("active"));
    EXPECT_TRUE(child(button, "Icon").at("active"));
    EXPECT_FALSE(need(scene, "Skill3").at("interactable"));
}

// A short play through the game's own input paths: run right with the
// keyboard, jump, press skill 1 with a pointer; pictures along the way.
TEST(BattleScene, SavedValuesFarOutOfRangeAreReadAtTheirLimits) {
    TempDir wild, tame;
    const json a = runBattle(wild, "--pref str0=2147483647 --pref hp0=2147483647 --pref def0=-2147483648 "
                                   "--pref level=-2147483648 --pref levelchar0skill0=2147483647");
    const json b = runBattle(tame, "--pref str0=10000000 --pref hp0=10000000 --pref def0=0 --pref level=0 "
                                   "--pref levelchar0skill0=10");
    const json& fa = need(a, "GameManager").at("fields");
    const json& fb = need(b, "GameManager").at("fields");
    for (const char* f : {"Damage", "Health", "Defence", "Mana", "dameSkill1", "expEnemy", "dameEnemyWalk"})
        EXPECT_EQ(fa.at(f), fb.at(f)) << f;
    EXPECT_GT(fa.at("Damage").get<int>(), 10'000'000);
}

TEST(BattleScene, AScriptedRunJumpsFiresASkillAndTakesPictures) {
    TempDir dir;
    const std::string script = dir.str("run.txt");
    std::ofstream(script) << "at 0.5 screenshot " << dir.str("start.png") << "\n"
                          << "at 2.2 key d down\n"
                          << "at 2.8 key space down\n"
                          << "at 2.85 key space up\n"
                          << "at 3.0 screenshot " << dir.str("jump.png") << "\n"
                          << "at 3.6 key d up\n"
                          << "at 4.2 click Skill1\n"
                          << "at 4.5 screenshot " << dir.str("skill.png") << "\n"
                          << "at 4.5 dump-scene " << dir.str("scene.json") << "\n"
                          << "at 4.6 quit\n";
    const auto r =
        runGame("--headless --seed 5 --scene 2 --data-dir " + dir.str("data") + " --script " + script);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    for (const char* png : {"start.png", "jump.png", "skill.png"}) {
        std::uint32_t w = 0, h = 0;
        EXPECT_TRUE(pngSize(dir.str(png), w, h)) << png;
        EXPECT_EQ(w, 1280u) << png;
        EXPECT_EQ(h, 720u) << png;
    }

    const json scene = readJson(dir.path / "scene.json");
    const json& gm = need(scene, "GameManager");
    EXPECT_GT(child(gm, "HeroSpartan").at("pos")[0].get<float>(), -5.f); // it ran from x = -8
    // Skill 1 was paid for and is cooling down: 20 mana spent from 300.
    EXPECT_GE(gm.at("fields").at("hoiSkillCalls").get<int>(), 1);
    EXPECT_EQ(need(scene, "TextMP").at("text"), "280/300");
    const json& skill1 = need(scene, "Skill1");
    EXPECT_FALSE(skill1.at("interactable"));
    EXPECT_TRUE(child(skill1, "Countdown").at("active"));
    EXPECT_GT(child(skill1, "Cooldown").at("fill").get<float>(), 0.5f);
}
