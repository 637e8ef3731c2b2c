// A log beside the save file is folded in only when it was written for that file: one copied in
// from another save, or from a copy of this one that was played on, is moved aside byte for byte
// and the file opens as it was. The store's own log after a kill is covered by the crash tests.

#include "platform/prefs/PrefStore.h"
#include "prefs/PrefTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace gb {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::TempFolder;
using test::writeBytes;

struct SideFiles {
    std::string log, index; // -wal and -shm as a kill would leave them
};

// Writes to the store at `file` and takes its log and index while it is still open.
SideFiles playAndKill(const fs::path& file, int coin, const std::string& name) {
    auto s = PrefStore::open(file).store;
    EXPECT_NE(s, nullptr);
    if (!s) return {};
    s->setInt("coin", coin);
    s->setString("name", name);
    for (int i = 0; i < 50; ++i)
        s->setInt("level" + std::to_string(i), coin + i);
    return {readBytes(file.string() + "-wal"), readBytes(file.string() + "-shm")};
}

void writeClosedStore(const fs::path& file, int coin, const std::string& name) {
    auto s = PrefStore::open(file).store;
    ASSERT_NE(s, nullptr);
    s->setInt("coin", coin);
    s->setString("name", name);
}

// Plays on the closed store at `file` and leaves the folder as a kill in the middle would: the new
// values only in its own log.
void playOnAndKill(const fs::path& file, int coin, const std::string& name) {
    std::map<std::string, std::string> left;
    {
        auto s = PrefStore::open(file).store;
        ASSERT_NE(s, nullptr);
        s->setInt("coin", coin);
        s->setString("name", name);
        for (const char* suffix : {"", "-wal", "-shm"})
            left[suffix] = readBytes(file.string() + suffix);
    }
    for (const auto& [suffix, bytes] : left)
        writeBytes(file.string() + suffix, bytes);
}

void expectValues(const fs::path& file, int coin, const std::string& name) {
    auto s = PrefStore::open(file).store;
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getInt("coin"), coin);
    EXPECT_EQ(s->getString("name"), name);
    EXPECT_FALSE(s->hasKey("level0")) << "nothing of the other save's log got in";
}

// A rollback journal as a crash in the middle of a transaction leaves it, from another database.
std::string hotJournalOfAnotherDatabase(const fs::path& dir) {
    const std::string other = (dir / "other.db").string();
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
    const char* sql = "PRAGMA cache_size = 1; CREATE TABLE t(k TEXT PRIMARY KEY, v);"
                      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                      "INSERT INTO t SELECT 'k' || i, i FROM n;"
                      "BEGIN; UPDATE t SET v = randomblob(400);";
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    std::string journal = readBytes(other + "-journal");
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return journal;
}

struct StrayCase {
    const char* name;
    // Lays out progress.db and the stray files in `dir`; returns the files placed, by suffix.
    std::function<std::map<std::string, std::string>(const TempFolder& dir)> lay;
    int coin;
    std::string saveName; // what the store holds afterwards (0 and "" for a fresh one)
};

const std::vector<StrayCase> kStrayCases = {
    {"a log from another save",
     [](const TempFolder& dir) {
         writeClosedStore(dir / "progress.db", 100, "mine");
         fs::create_directory(dir / "other");
         const SideFiles f = playAndKill(dir / "other" / "progress.db", 999, "theirs");
         return std::map<std::string, std::string>{{"-wal", f.log}, {"-shm", f.index}};
     },
     100, "mine"},
    {"a log from a copy of this save that was played on",
     [](const TempFolder& dir) {
         writeClosedStore(dir / "progress.db", 100, "mine");
         fs::create_directory(dir / "copy");
         fs::copy_file(dir / "progress.db", dir / "copy" / "progress.db");
         writeClosedStore(dir / "progress.db", 150, "mine, later");
         const SideFiles f = playAndKill(dir / "copy" / "progress.db", 777, "the copy's");
         return std::map<std::string, std::string>{{"-wal", f.log}, {"-shm", f.index}};
     },
     150, "mine, later"},
    {"a log where there is no saved progress",
     [](const TempFolder& dir) {
         fs::create_directory(dir / "other");
         const SideFiles f = playAndKill(dir / "other" / "progress.db", 999, "theirs");
         return std::map<std::string, std::string>{{"-wal", f.log}};
     },
     0, ""},
    {"a rollback journal of another database",
     [](const TempFolder& dir) {
         writeClosedStore(dir / "progress.db", 100, "mine");
         return std::map<std::string, std::string>{{"-journal", hotJournalOfAnotherDatabase(dir.path())}};
     },
     100, "mine"},
    {"a rollback journal beside the store's own log after a kill",
     [](const TempFolder& dir) {
         writeClosedStore(dir / "progress.db", 100, "mine");
         playOnAndKill(dir / "progress.db", 150, "mine, later");
         return std::map<std::string, std::string>{{"-journal", hotJournalOfAnotherDatabase(dir.path())}};
     },
     150, "mine, later"},
};

// One case; a failed ASSERT ends the case, not the table.
void checkStrayCase(const StrayCase& c) {
    TempFolder dir;
    const fs::path file = dir / "progress.db";
    const auto placed = c.lay(dir);
    for (const auto& [suffix, bytes] : placed) {
        ASSERT_FALSE(bytes.empty()) << suffix;
        writeBytes(file.string() + suffix, bytes);
    }

    testing::internal::CaptureStderr();
    PrefStore::OpenResult r = PrefStore::open(file);
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_NE(r.store, nullptr) << r.error;
    EXPECT_EQ(r.movedAsidePath, "");
    EXPECT_EQ(r.store->getInt("coin"), c.coin);
    EXPECT_EQ(r.store->getString("name"), c.saveName);
    EXPECT_FALSE(r.store->hasKey("level0"));
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find(r.strayLogPath), std::string::npos) << err;

    // Moved beside the file under the damaged name, every byte kept.
    const std::string stem = file.string() + ".damaged-";
    ASSERT_EQ(r.strayLogPath.rfind(stem, 0), 0u) << r.strayLogPath;
    const std::string moved = r.strayLogPath.substr(0, r.strayLogPath.rfind('-'));
    for (const auto& [suffix, bytes] : placed)
        EXPECT_TRUE(readBytes(moved + suffix) == bytes) << suffix;
    EXPECT_FALSE(fs::exists(moved)) << "the file itself stays where it was";

    r.store->setInt("coin", c.coin + 1);
    r.store.reset();
    PrefStore::OpenResult again = PrefStore::open(file);
    ASSERT_NE(again.store, nullptr);
    EXPECT_EQ(again.strayLogPath, "");
    EXPECT_EQ(again.store->getInt("coin"), c.coin + 1);
}

TEST(PrefStoreLog, AStrayLogIsMovedAsideAndTheFileOpensAsItWas) {
    for (const StrayCase& c : kStrayCases) {
        SCOPED_TRACE(c.name);
        checkStrayCase(c);
    }
}

TEST(PrefStoreLog, AStrayIndexAloneChangesNothing) {
    TempFolder dir;
    const fs::path file = dir / "progress.db";
    writeClosedStore(file, 100, "mine");
    fs::create_directory(dir / "other");
    writeBytes(file.string() + "-shm", playAndKill(dir / "other" / "progress.db", 999, "theirs").index);

    PrefStore::OpenResult r = PrefStore::open(file);
    ASSERT_NE(r.store, nullptr) << r.error;
    EXPECT_EQ(r.strayLogPath, "");
    EXPECT_EQ(r.movedAsidePath, "");
    r.store.reset();
    expectValues(file, 100, "mine");
}

// A save from before the token was kept, left with a log by a kill: the log is trusted as it
// always was, and the file is brought to the current layout.
TEST(PrefStoreLog, AnOlderSaveKeepsItsLogAndIsUpgraded) {
    TempFolder dir;
    const fs::path file = dir / "progress.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    const char* layout1 =
        "PRAGMA journal_mode = WAL;"
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL CHECK("
        "(typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647) OR "
        "typeof(value) = 'text')) STRICT, WITHOUT ROWID;"
        "PRAGMA application_id = 1195536498; PRAGMA user_version = 1; PRAGMA wal_checkpoint(TRUNCATE);"
        "INSERT INTO prefs VALUES('coin', 100);";
    ASSERT_EQ(sqlite3_exec(db, layout1, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    const std::string mainBytes = readBytes(file), logBytes = readBytes(file.string() + "-wal");
    sqlite3_close(db);
    writeBytes(file, mainBytes);
    writeBytes(file.string() + "-wal", logBytes);
    fs::remove(file.string() + "-shm");

    PrefStore::OpenResult r = PrefStore::open(file);
    ASSERT_NE(r.store, nullptr) << r.error;
    EXPECT_EQ(r.strayLogPath, "");
    EXPECT_EQ(r.store->getInt("coin"), 100) << "the value was only in the log";
    r.store->setString("name", "mine");
    r.store.reset();
    expectValues(file, 100, "mine");

    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &s, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(s, 0), 2);
    sqlite3_finalize(s);
    sqlite3_close(db);
}

} // namespace
} // namespace gb
