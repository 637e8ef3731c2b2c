// What the player and the tools see of the saved progress through the binary: a damaged save or
// a stray log set aside is said once on stderr and shown on the first frame of whatever scene the
// game starts in, and
// saved strings that are not UTF-8 never stop a prefs dump.

#include "RunGame.h"
#include "platform/prefs/PrefStore.h"

#include <gtest/gtest.h>

using namespace gbtest;

namespace {

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

void writeDamagedSave(const TempDir& dir) {
    std::filesystem::create_directories(dir.path / "data");
    std::ofstream(dir.path / "data" / "progress.db") << std::string(3000, 'x');
}

// A sound save beside a log copied in from another save, left there by a kill.
void writeSaveWithAStrayLog(const TempDir& dir) {
    gb::PrefStore::open(dir.path / "data" / "progress.db").store->setInt("coin", 123);
    const auto other = dir.path / "other" / "progress.db";
    auto store = gb::PrefStore::open(other).store;
    store->setInt("coin", 999);
    std::filesystem::copy_file(other.string() + "-wal", dir.path / "data" / "progress.db-wal");
}

} // namespace

TEST(SavedProgress, ASaveSetAsideIsSaidOnceAndShownOnTheFirstFrame) {
    const struct {
        const char *lang, *scene;
        void (*lay)(const TempDir&);
        const char *line, *text;
    } cases[] = {
        {"en", "0", writeDamagedSave, "was damaged",
         "Your saved progress was damaged and has been set aside. A new game has started."},
        {"vi", "2", writeDamagedSave, "was damaged",
         "Dữ liệu lưu bị hỏng và đã được cất riêng. Trò chơi mới đã bắt đầu."},
        {"en", "0", writeSaveWithAStrayLog, "was written for another save",
         "A save log that did not belong to your progress has been set aside. Your progress is unchanged."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + ": " + c.line);
        TempDir dir;
        c.lay(dir);
        auto r = runGame(std::string("--headless --frames 1 --lang ") + c.lang + " --scene " + c.scene +
                         " --data-dir " + dir.str("data") + " --dump-scene " + dir.str("scene.json"));
        ASSERT_EQ(r.exitCode, 0) << r.output;
        EXPECT_EQ(count(r.output, "Gatebreak: "), 1u) << r.output;
        EXPECT_EQ(count(r.output, c.line), 1u) << r.output;
        const nlohmann::json scene = readJson(dir.path / "scene.json");
        const nlohmann::json* notice = findObject(scene, "SaveNotice");
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->at("children").at(0).at("children").at(0).at("text"), c.text);

        // The next start finds a sound save and says nothing.
        r = runGame("--headless --frames 1 --data-dir " + dir.str("data") + " --dump-scene " +
                    dir.str("again.json"));
        ASSERT_EQ(r.exitCode, 0) << r.output;
        EXPECT_EQ(r.output.find("Gatebreak: "), std::string::npos) << r.output;
        EXPECT_FALSE(findObject(readJson(dir.path / "again.json"), "SaveNotice"));
    }
}

// The notice stays through a change of scene and goes a few seconds later.
TEST(SavedProgress, TheDamagedSaveNoticeOutlivesTheFirstSceneForAFewSeconds) {
    TempDir dir;
    writeDamagedSave(dir);
    std::ofstream(dir.path / "s.txt") << "at 0.5 click btnPlay\nat 2 dump-scene " << dir.str("early.json")
                                      << "\nat 10 dump-scene " << dir.str("late.json") << "\nat 10.1 quit\n";
    auto r = runGame("--headless --no-ads --data-dir " + dir.str("data") + " --script " + dir.str("s.txt"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto early = readJson(dir.path / "early.json");
    EXPECT_EQ(early.at("scene"), 1);
    EXPECT_TRUE(findObject(early, "SaveNotice"));
    EXPECT_FALSE(findObject(readJson(dir.path / "late.json"), "SaveNotice"));
}

TEST(SavedProgress, SavedTextThatIsNotUtf8StillDumps) {
    TempDir dir;
    {
        auto opened = gb::PrefStore::open(dir.path / "data" / "progress.db");
        ASSERT_TRUE(opened.store) << opened.error;
        opened.store->setString("name", "\xc3\x28 broken");
        opened.store->setString("\xff", "bad key");
    }
    auto r =
        runGame("--headless --frames 1 --data-dir " + dir.str("data") + " --dump-prefs " + dir.str("p.json"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto prefs = readJson(dir.path / "p.json");
    EXPECT_EQ(prefs.at("name"), "\xef\xbf\xbd( broken"); // U+FFFD for the bad byte
    EXPECT_EQ(prefs.at("\xef\xbf\xbd"), "bad key");
    EXPECT_EQ(prefs.at("coin"), 500) << "the rest of the profile is there";
}

TEST(SavedProgress, APrefThatIsNotUtf8IsABadArgument) {
    for (const char* pref :
         {"name=\xc3\x28", "name=\xed\xa0\x80", "name=\xc0\xaf", "\xff=1", "name=\xe1\xba"}) {
        TempDir dir;
        auto r = runGame("--headless --frames 1 --data-dir " + dir.str("data") + " --pref '" + pref + "'");
        EXPECT_EQ(r.exitCode, 2) << pref;
        EXPECT_NE(r.output.find("gatebreak: --pref KEY=VALUE must be UTF-8 text"), std::string::npos)
            << r.output;
        EXPECT_FALSE(std::filesystem::exists(dir.path / "data")) << "refused before anything is written";
    }
    TempDir dir; // Vietnamese is welcome
    auto r = runGame("--headless --frames 1 --data-dir " + dir.str("data") +
                     " --pref 'name=Trò chơi' --dump-prefs " + dir.str("p.json"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(readJson(dir.path / "p.json").at("name"), "Trò chơi");
}
