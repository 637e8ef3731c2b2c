// The end of a battle from outside, with the binary: the built-in player wins
// level 0 and goes on with Next; a level-up comes before the win; a hero left
// standing falls and is offered a revival; Esc, the pause button and a lost
// window focus stop the battle until Resume.
//
// Headless runs with one seed replay exactly, so a first run finds the moment
// something happens and a second one looks at it frame by frame.

#include "RunGame.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>

using namespace gbtest;
using nlohmann::json;

namespace {

// A script of timed lines.
struct Script {
    // Times go out with the stream's default six significant digits, so 45.016667 is written as
    // 45.0167, still far finer than one frame.
    std::ostringstream text;
    // Appends in call order without sorting, and returns the script so calls can be chained.
    // Callers do not keep to time order: the Next test adds a line for the start of its window
    // after those for the end.
    Script& at(double t, const std::string& command) {
        text << "at " << t << ' ' << command << '\n';
        return *this;
    }
};

// One run of the binary with a folder of its own, which holds the data folder, the script and the
// dumps. No two runs share a profile, so a second run with the same options starts from the same
// state as the first.
struct GameRun {
    TempDir dir;
    RunResult result;
    // Plays the script (written to the run's folder) with the given options.
    void play(Script& s, const std::string& options) {
        // The stream is a temporary, closed at the end of this statement, so the script is fully
        // on disk before the game is started.
        std::ofstream(dir.path / "script.txt") << s.text.str();
        // The seed is fixed here for both the finding and the looking run. A moment found by one
        // holds in the other only while seed and options agree.
        result = runGame("--headless --seed 7 --data-dir " + dir.str("data") + " " + options + " --script " +
                         dir.str("script.txt"));
        // A failed ASSERT leaves only this function; the caller carries on with its next line.
        ASSERT_EQ(result.exitCode, 0) << result.output;
    }
    // The full path, for use inside script lines; load and has take the same bare name.
    std::string file(const std::string& name) const { return dir.str(name); }
    json load(const std::string& name) const { return readJson(dir.path / name); }
    bool has(const std::string& name) const { return std::filesystem::exists(dir.path / name); }
};

// Lives as long as the program, so childrenOf can hand out a reference to it.
const json kNoChildren = json::array();

// Returns a reference into the dump, or to the shared empty array when there is no "children" key,
// so callers can loop without a check. The dump must outlive the result.
const json& childrenOf(const json& o) {
    const auto c = o.find("children");
    return c != o.end() ? *c : kNoChildren;
}

// The object at a path of names (the first found breadth first, then children
// by name) and whether it and everything above it are active.
const json* locate(const json& dump, const std::string& path, bool* onScreen = nullptr) {
    // Each entry carries the active flag of its object combined with those of all its ancestors.
    std::vector<std::pair<const json*, bool>> queue;
    for (const auto& o : dump.at("objects"))
        queue.emplace_back(&o, o.at("active").get<bool>());
    // Only the first name is searched for at any depth; each later one must be a direct child.
    // "EndButtons/btnNext" finds EndButtons wherever it is, then looks for btnNext among its
    // children alone.
    std::istringstream parts(path);
    std::string first, part;
    std::getline(parts, first, '/');
    for (std::size_t i = 0; i < queue.size(); ++i) {
        // A copy, not a reference: emplace_back below may move the vector's storage, and the walk
        // down the path changes both values.
        auto [o, active] = queue[i];
        if (o->at("name") == first) {
            while (std::getline(parts, part, '/')) {
                const json* next = nullptr;
                // There is no break, so among children of the same name the last one is taken.
                for (const auto& c : childrenOf(*o))
                    if (c.at("name") == part) next = &c;
                // The search ends here; another object with the same first name further on is not
                // tried.
                if (!next) return nullptr;
                o = next;
                active = active && o->at("active").get<bool>();
            }
            // Written only when the whole path was found, so the caller must set its own starting
            // value.
            if (onScreen) *onScreen = active;
            return o;
        }
        for (const auto& c : childrenOf(*o))
            queue.emplace_back(&c, active && c.at("active").get<bool>());
    }
    return nullptr;
}

// An object that is absent from the dump counts as not shown, just like an inactive one.
bool shown(const json& dump, const std::string& path) {
    bool on = false;
    return locate(dump, path, &on) && on;
}

// For objects a test cannot do without: a missing one throws, which gtest reports as a failure. It
// does not look at whether the object is active, and the reference is valid only while the dump
// lives.
const json& object(const json& dump, const std::string& path) {
    const json* o = locate(dump, path);
    if (!o) throw std::runtime_error("no " + path + " in the dump");
    return *o;
}

const json& battle(const json& dump) {
    return object(dump, "GameManager").at("fields");
}

// Gives an empty string instead of throwing when there is no GameManager, so any dump can be
// compared with a phase name.
std::string phase(const json& dump) {
    const json* gm = locate(dump, "GameManager");
    return gm ? gm->at("fields").at("phase").get<std::string>() : "";
}

// Counts each star's own active flag; whether parentStar itself is on screen plays no part.
int litStars(const json& dump) {
    int n = 0;
    for (const auto& s : object(dump, "parentStar").at("children"))
        n += s.at("active").get<bool>() ? 1 : 0;
    return n;
}

// The game runs 60 frames to the second, so script lines this far apart ask for one dump a frame.
constexpr double kFrame = 1.0 / 60;

// The first moment, at steps of `step` from `from` to `to` seconds, at which
// a prefs dump holds `key`: a first run with the same options finds it.
std::optional<double> whenSaved(const std::string& key, const std::string& options, double from, double to,
                                double step = 0.1) {
    GameRun run;
    Script s;
    int n = 0;
    // From 20 to 120 seconds at the default step this asks for about a thousand small dumps.
    for (double t = from; t <= to; t += step)
        s.at(t, "dump-prefs " + run.file("p" + std::to_string(n++) + ".json"));
    s.at(to + step, "quit");
    run.play(s, options);
    // The key appeared at some point in the step before the returned time. With a step of 0.1, a
    // result of 45.3 means that the dump at 45.2 did not have it yet.
    for (int i = 0; i < n; ++i)
        if (run.load("p" + std::to_string(i) + ".json").contains(key)) return from + i * step;
    return std::nullopt;
}

// Dumps every frame from `from` to `to` seconds, named f0, f1 ...
int dumpEveryFrame(Script& s, const GameRun& run, double from, double to, const std::string& prefix = "f",
                   const std::string& dump = "dump-scene") {
    // Only adds lines to the script; the files exist once it has been played. The count returned
    // is the number of files, so the last index is one less.
    int n = 0;
    for (double t = from; t <= to; t += kFrame)
        s.at(t, dump + " " + run.file(prefix + std::to_string(n++) + ".json"));
    return n;
}

TEST(BattleEnd, TheWinDialogOffersNextReplayAndHomeAndNextPlaysTheFollowingLevel) {
    // Both runs must get these same options, or the time found would belong to a different battle.
    const std::string options = "--scene 2 --autoplay --no-ads";
    const auto won = whenSaved("star00", options, 20, 120);
    ASSERT_TRUE(won) << "level 0 was not won in two minutes";

    GameRun run;
    Script s;
    // The win lies within the 0.1 seconds before the time found, so starting 0.12 before it takes
    // in the last frames of the fight as well. The 0.22 seconds make about 14 dumps.
    const int n = dumpEveryFrame(s, run, *won - 0.12, *won + 0.1);
    // The same times as the scene dumps, so p3.json holds the saved progress that goes with
    // f3.json.
    dumpEveryFrame(s, run, *won - 0.12, *won + 0.1, "p", "dump-prefs");
    s.at(*won - 0.12, "dump-prefs " + run.file("before.json"));
    s.at(*won + 4, "dump-scene " + run.file("next1.json"));
    s.at(*won + 6, "dump-scene " + run.file("next2.json"));
    s.at(*won + 6, "dump-prefs " + run.file("next.json"));
    s.at(*won + 6.1, "quit");
    run.play(s, options);

    // The first frame of the win: the dialog with its three buttons and the battle's takings.
    std::optional<json> dialog, prefs;
    // Stops at the first frame in phase "won", before the built-in player can press Next and
    // change the scene.
    for (int i = 0; i < n && !dialog; ++i)
        if (json d = run.load("f" + std::to_string(i) + ".json"); phase(d) == "won") {
            dialog = std::move(d);
            prefs = run.load("p" + std::to_string(i) + ".json"); // saved progress at that moment
        }
    ASSERT_TRUE(dialog) << run.result.output;
    const json before = run.load("before.json");
    for (const char* b : {"WinLosePanel", "dialogWinLose/Title", "EndButtons/btnNext", "EndButtons/btnReplay",
                          "EndButtons/btnHome"})
        EXPECT_TRUE(shown(*dialog, b)) << b;
    EXPECT_FALSE(shown(*dialog, "dialogUplv"));
    EXPECT_EQ(object(*dialog, "txtTitle").at("text"), "VICTORY");
    EXPECT_GT(prefs->at("coininlevel"), 0);
    EXPECT_GT(prefs->at("expinlevel"), 0);
    EXPECT_EQ(object(*dialog, "txtCoininLevel").at("text"),
              std::to_string(prefs->at("coininlevel").get<int>()));
    EXPECT_EQ(object(*dialog, "txtExpinLevel").at("text"),
              std::to_string(prefs->at("expinlevel").get<int>()));
    EXPECT_FALSE(before.contains("star00"));
    EXPECT_TRUE(prefs->contains("star00"));
    EXPECT_EQ(litStars(*dialog), prefs->at("star00"));
    EXPECT_GT(prefs->at("exp0"), 0);
    EXPECT_GT(prefs->at("coin"), 500) << "the first-run purse has grown";
    EXPECT_EQ(prefs->at("levelopen0"), 1);

    // The built-in player pressed Next: "level" is 1 and the battle of level
    // index 1 runs, from its first wave.
    const json a = run.load("next1.json"), b = run.load("next2.json");
    EXPECT_EQ(run.load("next.json").at("level"), 1);
    EXPECT_EQ(a.at("scene"), 2);
    EXPECT_EQ(phase(a), "running");
    EXPECT_EQ(battle(a).at("manChoi"), 0);
    EXPECT_GT(b.at("gameTime").get<double>(), a.at("gameTime").get<double>());
    EXPECT_GT(battle(b).at("monsterCurrent").get<int>() + battle(b).at("killsCounted").get<int>(), 0)
        << "monsters came out";
    const std::string& out = run.result.output;
    // The search starts at the win message because level 0 logged its own wave 0 earlier. If that
    // message is absent, the inner find gives npos and the outer one then fails too.
    EXPECT_NE(out.find("Bat dau wave 0", out.find("hien dialog win")), std::string::npos) << out;
}

TEST(BattleEnd, ALevelUpInTheBattleShowsItsDialogBeforeTheWinWithThreeStars) {
    // Starting with 95 experience makes the takings of this one win enough for hero level 2.
    const std::string options = "--scene 2 --autoplay --no-ads --pref exp0=95";
    const auto won = whenSaved("star00", options, 20, 120);
    ASSERT_TRUE(won);

    GameRun run;
    Script s;
    // Runs on to 0.6 seconds after the win, leaving the built-in player time to close the level-up
    // dialog first.
    const int n = dumpEveryFrame(s, run, *won - 0.12, *won + 0.6);
    s.at(*won + 0.6, "dump-prefs " + run.file("p.json"));
    s.at(*won + 0.7, "quit");
    run.play(s, options);
    int firstWon = -1, winShown = -1;
    for (int i = 0; i < n && winShown < 0; ++i) {
        const json d = run.load("f" + std::to_string(i) + ".json");
        if (phase(d) != "won") continue;
        // The win panel is looked for only in frames after the first won one. If it never appears,
        // winShown stays -1 and the ASSERT_GT below fails.
        if (firstWon < 0) {
            firstWon = i;
            EXPECT_TRUE(shown(d, "dialogUplv")) << "the level-up comes first";
            EXPECT_FALSE(shown(d, "WinLosePanel"));
            EXPECT_EQ(object(d, "txtLvOld").at("text"), "1");
            EXPECT_EQ(object(d, "txtLvNew").at("text"), "2");
        } else if (shown(d, "WinLosePanel")) {
            winShown = i;
            EXPECT_FALSE(shown(d, "dialogUplv"));
            EXPECT_EQ(litStars(d), 3);
        }
    }
    ASSERT_GE(firstWon, 0) << run.result.output;
    ASSERT_GT(winShown, firstWon) << "the win dialog follows once the level-up dialog is closed";
    const json prefs = run.load("p.json");
    EXPECT_EQ(prefs.at("levelhero0"), 2);
    EXPECT_EQ(prefs.at("expmax0"), 125);
}

// A frail hero falls to the first monsters; the offer stops the battle.
std::optional<double> whenOffered(const std::string& options) {
    GameRun run;
    Script s;
    int n = 0;
    // A quarter of a second is exact in binary, so t does not drift and the last of the 145 dumps
    // falls on 40.
    for (double t = 4; t <= 40; t += 0.25)
        s.at(t, "dump-scene " + run.file("s" + std::to_string(n++) + ".json"));
    s.at(40.1, "quit");
    run.play(s, options);
    for (int i = 0; i < n; ++i) {
        const json d = run.load("s" + std::to_string(i) + ".json");
        if (phase(d) != "offeringRevival") continue;
        EXPECT_EQ(d.at("timeScale"), 0);
        EXPECT_TRUE(shown(d, "dialogXemVideo"));
        // The offer may have opened up to a quarter of a second earlier. It stays open with time
        // stopped, so callers can count their clicks from here.
        return 4 + i * 0.25;
    }
    return std::nullopt;
}

TEST(BattleEnd, AFallenHeroWatchesAVideoAndStandsUpWithFullHealthAndMana) {
    // Without --autoplay nobody moves the hero, and the low health makes him fall within the 40
    // seconds searched.
    const std::string options = "--scene 2 --pref hp0=200";
    const auto offered = whenOffered(options);
    ASSERT_TRUE(offered) << "the hero did not fall";

    GameRun run;
    Script s;
    s.at(*offered + 0.5, "click btnWatch");
    s.at(*offered + 1, "dump-scene " + run.file("video.json"));
    s.at(*offered + 6.3, "dump-scene " + run.file("watched.json")); // the video is over, its panel open
    s.at(*offered + 6.5, "click btnCloseVideo");                    // after the video's five seconds
    // Begins one frame after the click and stays short, so that few blows can land before the
    // first running frame is examined.
    const int n = dumpEveryFrame(s, run, *offered + 6.5 + kFrame, *offered + 6.6);
    s.at(*offered + 6.7, "quit");
    run.play(s, options);
    const json video = run.load("video.json");
    EXPECT_TRUE(shown(video, "AdRewardedVideo"));
    EXPECT_EQ(phase(video), "offeringRevival");
    EXPECT_EQ(video.at("timeScale"), 0);
    EXPECT_EQ(phase(run.load("watched.json")), "offeringRevival") << "the fight waits for the panel to close";
    std::optional<json> revived;
    for (int i = 0; i < n && !revived; ++i)
        if (json d = run.load("f" + std::to_string(i) + ".json"); phase(d) == "running")
            revived = std::move(d);
    ASSERT_TRUE(revived) << run.result.output;
    const json& gm = battle(*revived);
    const json& hero = object(*revived, "HeroSpartan").at("fields");
    EXPECT_EQ(revived->at("timeScale"), 1);
    EXPECT_FALSE(shown(*revived, "dialogXemVideo"));
    EXPECT_FALSE(hero.at("_dead").get<bool>());
    // Full health, less any blow that was on its way when the battle stopped
    // (a revived hero has no moment of grace): whole hits of a walker.
    const int health = gm.at("Health"), hp = hero.at("hp"), def = hero.at("def");
    // The blow after defence, rounded to a whole number. For example, damage 50 against defence 25
    // gives 50 * 100 / 125 = 40. The 100.0 keeps the division from being cut off before the
    // rounding.
    const int hit = static_cast<int>(std::nearbyint(gm.at("dameEnemyWalk").get<int>() * 100.0 / (def + 100)));
    EXPECT_GT(hp, 0);
    // Must be an ASSERT, since the next check divides by hit.
    ASSERT_GT(hit, 0);
    // With hits of 40, a loss of 0, 40 or 80 passes here and below; a loss of 30 or 120 does not.
    EXPECT_EQ((health - hp) % hit, 0) << hp << " of " << health << ", hits of " << hit;
    EXPECT_LE(health - hp, 2 * hit);
    EXPECT_EQ(gm.at("Mana"), gm.at("manaGoc"));
    const std::string full = std::to_string(gm.at("manaGoc").get<int>());
    EXPECT_EQ(object(*revived, "TextMP").at("text"), full + "/" + full);
}

TEST(BattleEnd, WithoutAdvertsTheOfferSaysTryLaterAndGivingUpShowsTheLossWithoutNext) {
    const std::string options = "--scene 2 --no-ads --pref hp0=200";
    const auto offered = whenOffered(options);
    ASSERT_TRUE(offered) << "the hero did not fall";

    GameRun run;
    Script s;
    s.at(*offered + 0.5, "click btnWatch");
    s.at(*offered + 0.55, "dump-scene " + run.file("notice.json"));
    // One and a half seconds after the click, while the battle's own time scale is still 0.
    s.at(*offered + 2, "dump-scene " + run.file("later.json"));
    s.at(*offered + 2.5, "click btnGiveUp");
    s.at(*offered + 3, "dump-scene " + run.file("lost.json"));
    s.at(*offered + 3, "dump-prefs " + run.file("p.json"));
    s.at(*offered + 3.1, "quit");
    run.play(s, options);
    const json notice = run.load("notice.json");
    ASSERT_TRUE(shown(notice, "ThongBao"));
    EXPECT_EQ(object(notice, "ThongBao/Notice").at("text"), "Please try again later. Good Luck!");
    EXPECT_TRUE(shown(notice, "dialogXemVideo"));
    const json later = run.load("later.json");
    EXPECT_FALSE(shown(later, "ThongBao")) << "the notice lasts a second of real time";
    EXPECT_TRUE(shown(later, "dialogXemVideo")) << "the offer stays open";
    EXPECT_EQ(later.at("timeScale"), 0);
    const json lost = run.load("lost.json");
    EXPECT_EQ(phase(lost), "lost");
    EXPECT_FALSE(shown(lost, "dialogXemVideo"));
    EXPECT_TRUE(shown(lost, "WinLosePanel") && shown(lost, "dialogWinLose/Title"));
    EXPECT_FALSE(shown(lost, "EndButtons/btnNext"));
    EXPECT_TRUE(shown(lost, "EndButtons/btnReplay") && shown(lost, "EndButtons/btnHome"));
    EXPECT_EQ(object(lost, "dialogWinLose/Title").at("sprite"), "ui/dialogs/title_lose");
    EXPECT_EQ(object(lost, "txtTitle").at("text"), "DEFEAT");
    EXPECT_EQ(lost.at("timeScale"), 0);
    EXPECT_FALSE(run.load("p.json").contains("star00"));
}

// Where the monsters stand, by their order under parentMonster.
std::vector<std::pair<double, double>> monsters(const json& dump) {
    // Positions are compared exactly later on, so even the smallest step of a monster counts as
    // movement.
    std::vector<std::pair<double, double>> out;
    for (const auto& m : childrenOf(object(dump, "parentMonster")))
        out.emplace_back(m.at("pos")[0].get<double>(), m.at("pos")[1].get<double>());
    return out;
}

TEST(BattleEnd, EscThePauseButtonAndALostFocusEachStopTheBattleUntilResume) {
    const struct {
        const char* way;
        std::vector<std::string> commands; // at the moment of pausing, then a tenth of a second later
    } ways[] = {{"Esc", {"key escape down", "key escape up"}},
                {"the pause button", {"click btnPause"}},
                {"a lost focus", {"focus lost", "focus gained"}}};
    // One battle serves all three ways: it is paused at 6, 10 and 14 seconds, resumed two seconds
    // after each, and quit at 18.
    GameRun run;
    Script s;
    double t = 6;
    for (int w = 0; w < 3; ++w) {
        s.at(t, ways[w].commands[0]);
        // The pause button needs no second command; a key must be released and a focus given back.
        if (ways[w].commands.size() > 1) s.at(t + 0.1, ways[w].commands[1]);
        s.at(t + 0.5, "dump-scene " + run.file(std::to_string(w) + "a.json"));
        // Taken a second after the first dump with no command in between, so any difference would
        // mean the battle was still moving.
        s.at(t + 1.5, "dump-scene " + run.file(std::to_string(w) + "b.json"));
        s.at(t + 2, "click btnResume");
        s.at(t + 3, "dump-scene " + run.file(std::to_string(w) + "c.json"));
        t += 4;
    }
    s.at(t, "quit");
    run.play(s, "--scene 2 --no-ads");
    for (int w = 0; w < 3; ++w) {
        SCOPED_TRACE(ways[w].way);
        const std::string k = std::to_string(w);
        const json a = run.load(k + "a.json"), b = run.load(k + "b.json"), c = run.load(k + "c.json");
        EXPECT_EQ(phase(a), "paused");
        EXPECT_TRUE(shown(a, "dialogPause") && shown(a, "panelPause"));
        EXPECT_EQ(a.at("timeScale"), 0);
        EXPECT_EQ(a.at("gameTime"), b.at("gameTime")) << "the battle's clock stands still";
        // Without this check, two empty lists would pass the comparison below.
        EXPECT_FALSE(monsters(a).empty());
        EXPECT_EQ(monsters(a), monsters(b)) << "the monsters stand still";
        EXPECT_EQ(battle(a).at("monsterMaxWave"), battle(b).at("monsterMaxWave")) << "no spawns";
        EXPECT_EQ(phase(c), "running");
        EXPECT_EQ(c.at("timeScale"), 1);
        EXPECT_GT(c.at("gameTime").get<double>(), b.at("gameTime").get<double>());
        EXPECT_NE(monsters(c), monsters(b));
    }
}

} // namespace
