// End to end: on the level that introduces each monster kind, the built-in
// player meets it, it fights and it dies; on a level of each boss, the
// built-in player wins with a profile like a player's who got there.

#include "app/RunGame.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

using namespace gbtest;

namespace {

// A profile like a player's who has reached level L (hero 0): the hero level
// that playing every level before it once gives, two more for replays; every stat
// upgraded once per hero level (+10 attack, +2 defence, +50 health, +30
// mana) on top of the level-ups' own gains; the best weapon the hero level
// opens, crafted up once from level 13 on, twice from 27, three times at 34;
// and each skill row bought when the hero level opens it, raised a level
// every three hero levels since.
std::string playerWhoReached(int L) {
    constexpr int kHeroLevel[35] = {3,  3,  4,  5,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 16, 17, 18, 18,
                                    19, 20, 20, 21, 21, 22, 22, 23, 23, 24, 24, 24, 25, 25, 26, 26, 26};
    const int H = kHeroLevel[L];
    constexpr int kWeaponUnlock[] = {1, 3, 6, 9, 12, 15, 18, 21};
    int w = 0;
    while (w + 1 < 8 && kWeaponUnlock[w + 1] <= H)
        ++w;
    const int k = L < 13 ? 1 : L < 27 ? 2 : L < 34 ? 3 : 4;
    std::ostringstream a;
    a << " --pref levelhero0=" << H << " --pref str0=" << 80 + 15 * (H - 1)
      << " --pref def0=" << 15 + 5 * (H - 1) << " --pref hp0=" << 1000 + 150 * (H - 1)
      << " --pref mp0=" << 300 + 55 * (H - 1) << " --pref equipwphero0=" << w << " --pref char0unlockwp" << w
      << "=" << k;
    const struct {
        int row, skill, heroLevel;
    } rows[] = {{2, 2, 3}, {3, 4, 5}, {4, 7, 7}, {5, 8, 9}, {6, 10, 12}, {7, 12, 15}, {8, 14, 18}};
    for (const auto& r : rows)
        if (H >= r.heroLevel)
            a << " --pref char0skill" << r.row << "=" << r.skill << " --pref levelchar0skill" << r.row << "="
              << (H - r.heroLevel) / 3 + 1;
    a << " --pref levelchar0skill0=" << std::max(1, H / 3)
      << " --pref levelchar0skill1=" << std::max(1, H / 3);
    return a.str();
}

// Lines the game may write in a battle; anything else is a fault.
std::vector<std::string> strayLines(const std::string& output) {
    static const std::set<std::string> allowed = {
        "Bat dau wave 0",    "Bat dau wave 1",    "Bat dau wave 2", "hoan thanh wave 0",
        "hoan thanh wave 1", "hoan thanh wave 2", "hien dialog win"};
    std::vector<std::string> stray;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (!allowed.count(line)) stray.push_back(line);
    return stray;
}

// Objects of a scene dump named `name`, anywhere in the tree.
void collect(const nlohmann::json& o, const std::string& name, std::vector<nlohmann::json>& out) {
    if (o.value("name", "") == name) out.push_back(o);
    if (o.contains("children"))
        for (const auto& c : o["children"])
            collect(c, name, out);
}

} // namespace

TEST(MonsterLevels, EachKindFightsAndDiesOnTheLevelThatBringsIt) {
    const struct {
        int level;
        const char* kind;
    } intros[] = {{0, "EnemyWalk1"},      {2, "EnemyWalk2"},       {4, "EnemyMutan1"},
                  {7, "EnemyBowArcher"},  {9, "EnemyMutan2"},      {11, "EnemyFlySummon"},
                  {14, "EnemyBowGunner"}, {16, "EnemyFlyDive"},    {18, "EnemyFlyBuff"},
                  {21, "EnemyBowFire"},   {23, "EnemyFlySummon2"}, {28, "EnemyBowTwoGun"}};
    for (const auto& c : intros) {
        SCOPED_TRACE(c.kind);
        TempDir dir;
        std::ostringstream script; // a look at the field every 1.5 s of wave 0
        for (int i = 1; i <= 40; ++i)
            script << "at " << 1.5 * i << " dump-scene " << dir.str("d" + std::to_string(i) + ".json")
                   << "\n";
        std::ofstream(dir.path / "look.txt") << script.str();
        const auto r = runGame("--headless --scene 2 --autoplay --seed 3 --frames 3600 --data-dir " +
                               dir.str("data") + " --pref level=" + std::to_string(c.level) +
                               playerWhoReached(c.level) + " --script " + dir.str("look.txt"));
        ASSERT_EQ(r.exitCode, 0) << r.output;
        EXPECT_EQ(strayLines(r.output), std::vector<std::string>{}) << r.output;
        EXPECT_NE(r.output.find("hoan thanh wave 0"), std::string::npos) << "every one of them died\n"
                                                                         << r.output;
        int seen = 0, attacked = 0;
        for (int i = 1; i <= 40; ++i) {
            const auto path = dir.path / ("d" + std::to_string(i) + ".json");
            if (!std::filesystem::exists(path)) break;
            const nlohmann::json scene = readJson(path);
            std::vector<nlohmann::json> found;
            for (const auto& o : scene["objects"])
                collect(o, c.kind, found);
            seen += !found.empty();
            for (const auto& m : found)
                attacked += m["fields"].value("coroutineAtk", 0) != 0;
        }
        EXPECT_GT(seen, 0) << "it came";
        EXPECT_GT(attacked, 0) << "it fought";
    }
}

TEST(MonsterLevels, TheBuiltInPlayerBeatsEveryBoss) {
    const struct {
        int level;
        const char* boss;
    } fights[] = {{3, "BossStoneGolem"}, {6, "BossBlazingAbyss"}, {13, "BossBloodSeeker"},
                  {20, "BossButcher"},   {27, "BossDoomFather"},  {34, "BossHellVanguard"}};
    for (const auto& c : fights) {
        SCOPED_TRACE(c.boss);
        TempDir dir;
        const std::string L = std::to_string(c.level);
        const auto r = runGame("--headless --scene 2 --autoplay --seed 1 --frames 12000 --data-dir " +
                               dir.str("data") + " --pref level=" + L + " --pref levelopen0=" + L +
                               playerWhoReached(c.level) + " --dump-prefs " + dir.str("p.json"));
        ASSERT_EQ(r.exitCode, 0) << r.output;
        EXPECT_EQ(strayLines(r.output), std::vector<std::string>{}) << r.output;
        // After the win the built-in player presses Next: the boss's battle is
        // what the log holds up to the next battle's first wave.
        const auto lastWave = r.output.find("hoan thanh wave 2");
        ASSERT_NE(lastWave, std::string::npos) << r.output;
        const std::string bossBattle = r.output.substr(0, r.output.find("Bat dau wave 0", lastWave));
        EXPECT_EQ(bossBattle.find("hien dialog win"), std::string::npos)
            << "a boss level is won by the boss's death";
        const auto prefs = readJson(dir.path / "p.json");
        EXPECT_GE(prefs.at("star" + L + "0").get<int>(), 1) << "the win dialog rated the boss's level";
        EXPECT_GE(prefs.at("levelopen0").get<int>(), c.level + 1) << "the boss's death opened the next";
        if (c.level < 34) { // past the last level Next goes home
            EXPECT_GT(prefs.at("level").get<int>(), c.level) << "and Next went on from the win";
        }
    }
}
