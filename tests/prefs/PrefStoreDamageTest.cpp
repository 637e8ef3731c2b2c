// A save file that is not sound, or not ours, is moved aside byte for byte (never deleted or
// overwritten) and a fresh, working store opens in its place.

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

// A real store with enough keys to span many pages of the file.
void writeGoodStore(const fs::path& file) {
    // No commit() is called here, so the 3000 keys depend on the batch closing by itself at the
    // end of the scope. It is declared after the store, so it is destroyed first, while the store
    // is still open.
    auto s = PrefStore::open(file).store;
    ASSERT_NE(s, nullptr);
    auto batch = s->batch();
    for (int i = 0; i < 3000; ++i)
        s->setInt("key" + std::to_string(i), i);
}

// Goes through SQLite directly, so the result is a sound database that the store did not lay out.
// A failed ASSERT leaves only this helper, and the caller carries on.
void makeSqliteFile(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

void overwrite(const fs::path& file, std::size_t from, std::size_t count, char with) {
    std::string bytes = readBytes(file);
    // Keeps the range inside the file, so the replacement below swaps count bytes for count bytes
    // and the length never changes.
    ASSERT_LE(from + count, bytes.size());
    bytes.replace(from, count, count, with);
    writeBytes(file, bytes);
}

struct DamageCase {
    const char* name;
    std::function<void(const fs::path&)> damage;
};

const std::vector<DamageCase> kDamageCases = {
    {"text in place of the database",
     [](const fs::path& f) {
         // 500 lines of 23 bytes make 11500 bytes, so the file is not rejected merely for being
         // short.
         std::string text;
         for (int i = 0; i < 500; ++i)
             text += "coin=500;levelhero0=1;\n";
         writeBytes(f, text);
     }},
    {"short garbage", [](const fs::path& f) { writeBytes(f, std::string("\x01\x02garbage", 9)); }},
    {"header overwritten",
     [](const fs::path& f) {
         writeGoodStore(f);
         // SQLite's file header is exactly the first 100 bytes. The pages behind it stay intact,
         // but nothing identifies the file as a database any more.
         overwrite(f, 0, 100, '\x5a');
     }},
    {"truncated to a third",
     [](const fs::path& f) {
         writeGoodStore(f);
         // The header survives, but two thirds of the pages that the database counts on are gone.
         fs::resize_file(f, fs::file_size(f) / 3);
     }},
    {"truncated to its first page",
     [](const fs::path& f) {
         writeGoodStore(f);
         // With SQLite's usual page size of 4096 bytes, the header and the start of the schema
         // survive while the table's other pages are missing.
         fs::resize_file(f, 4096);
     }},
    {"middle overwritten",
     [](const fs::path& f) {
         writeGoodStore(f);
         const std::size_t size = fs::file_size(f);
         // Covers the second and third quarters: a file of 40960 bytes would lose bytes 10240 to
         // 30719. Header and length stay right, so the damage shows only when the inner pages are
         // examined.
         overwrite(f, size / 4, size / 2, '\xa5');
     }},
    {"another program's database",
     [](const fs::path& f) { makeSqliteFile(f, "CREATE TABLE scores(name TEXT, points INTEGER);"); }},
    {"our table name in another layout",
     [](const fs::path& f) {
         // A valid database with a table of the expected name, but without a primary key and with
         // text under "coin". The table name alone must not be enough to accept a file.
         makeSqliteFile(
             f, "CREATE TABLE prefs(key TEXT, value TEXT); INSERT INTO prefs VALUES('coin', 'lots');");
     }},
};

TEST(PrefStoreDamage, DamagedFileIsMovedAsideWithItsBytesAndAFreshStoreOpens) {
    for (const DamageCase& c : kDamageCases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        const fs::path file = dir / "progress.db";
        c.damage(file);
        // Read after the damage is done, because these are the bytes the moved copy must match.
        const std::string original = readBytes(file);

        // The capture encloses only open(), so the line count below measures what that one call
        // prints.
        testing::internal::CaptureStderr();
        PrefStore::OpenResult r = PrefStore::open(file);
        const std::string err = testing::internal::GetCapturedStderr();

        // Ends the whole test, not just this case, since the loop is in the test body; the trace
        // above names the case that failed.
        ASSERT_NE(r.store, nullptr) << r.error;
        EXPECT_EQ(r.error, "");
        EXPECT_EQ(r.store->size(), 0u);
        ASSERT_NE(r.movedAsidePath, "");
        EXPECT_EQ(fs::path(r.movedAsidePath).parent_path(), dir.path());
        // rfind with position 0 can match only at the start, which makes this a prefix test and
        // leaves the rest of the name open.
        EXPECT_EQ(fs::path(r.movedAsidePath).filename().string().rfind("progress.db.damaged-", 0), 0u)
            << r.movedAsidePath;
        EXPECT_TRUE(readBytes(r.movedAsidePath) == original) << "the damaged file is kept as it was";
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find(r.movedAsidePath), std::string::npos) << err;

        // The fresh store is a sound one: it keeps what is written to it.
        r.store->setInt("coin", 500);
        // Closes the store first, so that the second open() has to find the value in the file.
        r.store.reset();
        PrefStore::OpenResult again = PrefStore::open(file);
        ASSERT_NE(again.store, nullptr);
        EXPECT_EQ(again.movedAsidePath, "");
        EXPECT_EQ(again.store->getInt("coin"), 500);
    }
}

TEST(PrefStoreDamage, LogAndIndexFilesMoveWithTheDamagedFile) {
    TempFolder dir;
    const fs::path file = dir / "progress.db";
    writeBytes(file, "not a database at all, but long enough to look like one maybe");
    writeBytes(dir / "progress.db-wal", "old log bytes");
    writeBytes(dir / "progress.db-shm", "old index bytes");

    testing::internal::CaptureStderr();
    PrefStore::OpenResult r = PrefStore::open(file);
    testing::internal::GetCapturedStderr();
    ASSERT_NE(r.store, nullptr) << r.error;
    // SQLite finds a log by adding "-wal" to the database's full name, so the suffix must follow
    // the new name for the moved files to still belong together.
    EXPECT_EQ(readBytes(r.movedAsidePath + "-wal"), "old log bytes");
    EXPECT_EQ(readBytes(r.movedAsidePath + "-shm"), "old index bytes");
    EXPECT_EQ(r.store->size(), 0u);
}

TEST(PrefStoreDamage, RepeatedDamageNeverOverwritesAnEarlierCopy) {
    TempFolder dir;
    const fs::path file = dir / "progress.db";
    std::vector<std::pair<std::string, std::string>> moved; // new name, bytes
    for (int i = 0; i < 3; ++i) {
        const std::string bytes = "garbage number " + std::to_string(i) + std::string(600, 'g');
        // The store opened in the previous round went out of scope with its result, so it is
        // closed before its file is replaced here.
        writeBytes(file, bytes);
        testing::internal::CaptureStderr();
        PrefStore::OpenResult r = PrefStore::open(file);
        testing::internal::GetCapturedStderr();
        ASSERT_NE(r.store, nullptr) << r.error;
        moved.emplace_back(r.movedAsidePath, bytes);
    }
    // Checked only after all three rounds, so a later move that replaced an earlier copy would
    // show up as wrong bytes. The inner loop compares each pair of names once.
    for (std::size_t i = 0; i < moved.size(); ++i) {
        EXPECT_EQ(readBytes(moved[i].first), moved[i].second) << moved[i].first;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(moved[i].first, moved[j].first);
    }
}

// SQLite takes a file of zero bytes for a new, empty database, so there is nothing to keep.
TEST(PrefStoreDamage, EmptyFileIsAFreshStoreNotDamage) {
    TempFolder dir;
    writeBytes(dir / "progress.db", "");
    PrefStore::OpenResult r = PrefStore::open(dir / "progress.db");
    ASSERT_NE(r.store, nullptr) << r.error;
    EXPECT_EQ(r.movedAsidePath, "");
}

} // namespace
} // namespace gb
