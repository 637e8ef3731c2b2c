// What the game can rely on from the saved-progress store: reads, type replacement, values that
// survive a restart, batches that reach the file as one transaction, and clear open errors.

#include "platform/prefs/PrefStore.h"

#include "prefs/PrefTestSupport.h"

#include <climits>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gb {
namespace {

using test::TempFolder;

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failure it
// may therefore hand back null, and callers that use the result directly rely on the open having
// worked.
std::unique_ptr<PrefStore> openOk(const std::filesystem::path& file) {
    PrefStore::OpenResult r = PrefStore::open(file);
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.movedAsidePath, "");
    EXPECT_NE(r.store, nullptr);
    // The store is a member of r, not a local of its own, so it is not moved implicitly and the
    // unique_ptr could not be returned without this move.
    return std::move(r.store);
}

TEST(PrefStore, MissingKeysAndTypeReplacementOnFileAndMemoryStores) {
    TempFolder dir;
    auto onFile = openOk(dir / "progress.db");
    auto inMemory = PrefStore::openInMemory();
    // The raw pointers only borrow the stores; both owners outlive the loop.
    for (PrefStore* s : {onFile.get(), inMemory.get()}) {
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getInt("coin"), 0);
        EXPECT_EQ(s->getString("xemvideo"), "");
        EXPECT_FALSE(s->hasKey("coin"));

        s->setString("k", "hoisinh");
        EXPECT_TRUE(s->hasKey("k"));
        EXPECT_EQ(s->getInt("k"), 0) << "a string value reads as integer 0";
        EXPECT_EQ(s->getString("k"), "hoisinh");

        s->setInt("k", 42);
        EXPECT_EQ(s->getInt("k"), 42);
        EXPECT_EQ(s->getString("k"), "") << "an integer value reads as the empty string";

        s->setString("k", "12");
        EXPECT_EQ(s->getInt("k"), 0) << "a string of digits is still a string";
        // Three writes of changing type went to the same key, so a replacement that added a second
        // entry would give more than 1.
        EXPECT_EQ(s->size(), 1u);
    }
}

TEST(PrefStore, ReopenKeepsEveryKeyValueAndType) {
    TempFolder dir;
    // The explicit length keeps the zero byte inside the key. Built from the literal alone, the
    // string would end after "a".
    const std::string nulKey("a\0b", 3);
    const std::string longText(100000, 'x');
    const std::vector<std::pair<std::string, PrefStore::Value>> written = {
        {"", 5},
        {"'); DROP TABLE prefs; --", std::string("?1 ?2 '\"")},
        {"coin", INT_MAX},
        {"exp0", INT_MIN},
        {"levelhero0", 1},
        {"long", longText},
        {"n", std::string("12")},
        {"empty", std::string()},
        {nulKey, std::string("c\0d", 3)},
        {"tiếng việt", std::string("Chiến binh")},
    };
    {
        auto s = openOk(dir / "progress.db");
        for (const auto& [key, value] : written) {
            // Each key first gets a value of the other type, so the last write has to replace the
            // type as well as the value. "n" goes from 99 to the text "12" and must not come back
            // as the number 12.
            if (const int* i = std::get_if<int>(&value)) {
                s->setString(key, "replaced below");
                s->setInt(key, *i);
            } else {
                s->setInt(key, 99);
                s->setString(key, std::get<std::string>(value));
            }
        }
    }
    // The first store was closed at the end of the block above, so everything compared below comes
    // from the file.
    auto s = openOk(dir / "progress.db");
    auto expected = written;
    // entries() must come back in byte order of the keys: the empty key first, then the one
    // starting with a quote, and the Vietnamese one last.
    std::sort(expected.begin(), expected.end(), [](auto& a, auto& b) { return a.first < b.first; });
    EXPECT_EQ(s->entries(), expected);
    EXPECT_EQ(s->getString(nulKey), std::string("c\0d", 3));
}

// Another connection to the same file sees exactly what has been committed.
TEST(PrefStore, AutocommittedWritesReachTheFileAtOnceAndBatchesAsOneTransaction) {
    TempFolder dir;
    const auto file = dir / "progress.db";
    auto s = openOk(file);
    // Opens a second store for each question and drops it straight away. A key that is not
    // committed yet reads as 0, which is why every value written in this test is nonzero.
    auto committedInt = [&](const char* key) { return openOk(file)->getInt(key); };

    s->setInt("coin", 500);
    EXPECT_EQ(committedInt("coin"), 500);
    {
        PrefStore::Batch outer = s->batch();
        s->setInt("a", 1);
        {
            PrefStore::Batch inner = s->batch();
            s->setInt("b", 2);
            s->setInt("coin", 450);
        }
        EXPECT_EQ(s->getInt("coin"), 450) << "writes in a batch are read back at once";
        // The inner batch has already been destroyed here, yet b still reads as 0 through the
        // other connection.
        EXPECT_EQ(committedInt("b"), 0) << "an inner batch leaves the commit to the outer one";
        EXPECT_EQ(committedInt("coin"), 500);
        // The open transaction now belongs to the new object. The moved-from batch is still
        // destroyed at the end of the block and must not end anything a second time.
        PrefStore::Batch moved = std::move(outer);
        s->setInt("c", 3);
        // Commits a, b, c and the new coin value together.
        moved.commit();
        EXPECT_EQ(committedInt("c"), 3);
        s->setInt("d", 4); // after commit(): autocommitted again
        // The batch object is still in scope, so this shows that commit() itself ended the
        // batching and not the destructor.
        EXPECT_EQ(committedInt("d"), 4);
    }
    auto reopened = openOk(file);
    EXPECT_EQ(reopened->entries(), s->entries());
    EXPECT_EQ(s->failedWrites(), 0);
}

TEST(PrefStore, OpenCreatesMissingFolders) {
    TempFolder dir;
    const auto file = dir.path() / "a" / "b" / "progress.db";
    // The temporary store is destroyed at the end of this statement, so the next line reads from a
    // closed file.
    openOk(file)->setInt("coin", 7);
    EXPECT_EQ(openOk(file)->getInt("coin"), 7);
}

TEST(PrefStore, FolderThatCannotBeCreatedIsAnError) {
    TempFolder dir;
    test::writeBytes(dir / "file", "a file where a folder should be");
    // A regular file stands where the path needs a folder, so the parent folder can be neither
    // found nor created.
    PrefStore::OpenResult r = PrefStore::open(dir.path() / "file" / "progress.db");
    EXPECT_EQ(r.store, nullptr);
    EXPECT_NE(r.error, "");
    EXPECT_EQ(r.error.find('\n'), std::string::npos) << "one line";
    EXPECT_EQ(test::readBytes(dir / "file"), "a file where a folder should be");
}

TEST(PrefStore, PathThatIsAFolderIsAnErrorAndIsLeftAlone) {
    TempFolder dir;
    std::filesystem::create_directory(dir / "progress.db");
    PrefStore::OpenResult r = PrefStore::open(dir / "progress.db");
    EXPECT_EQ(r.store, nullptr);
    EXPECT_NE(r.error, "");
    EXPECT_EQ(r.movedAsidePath, "");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "progress.db"));
}

TEST(PrefStore, UnwritableFolderOrFileIsAnErrorNotDamage) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    TempFolder dir;
    const auto locked = dir / "locked";
    std::filesystem::create_directory(locked);
    ::chmod(locked.c_str(), 0500);
    // Mode 0500 allows listing and entering the folder but not creating a file in it.
    PrefStore::OpenResult r = PrefStore::open(locked / "progress.db");
    EXPECT_EQ(r.store, nullptr);
    EXPECT_NE(r.error, "");

    const auto file = dir / "progress.db";
    openOk(file)->setInt("coin", 3);
    ::chmod(file.c_str(), 0400);
    // Only the file is read-only; its folder can still be written, so a rename would succeed. The
    // store must nevertheless leave the save where it is.
    r = PrefStore::open(file);
    EXPECT_EQ(r.store, nullptr);
    EXPECT_NE(r.error, "");
    EXPECT_EQ(r.movedAsidePath, "") << "a read-only save is not damaged";
    ::chmod(file.c_str(), 0600);
    ::chmod(locked.c_str(), 0700);
    // The checks above are all EXPECT, so the modes are restored even after a failure. The old
    // value proves that the refused open left the save unchanged.
    EXPECT_EQ(openOk(file)->getInt("coin"), 3);
}

TEST(PrefStore, ParseIntTakesWholeDecimal32BitNumbersOnly) {
    // An empty optional means the text is refused. 2147483648 is one above INT_MAX and is refused,
    // not clamped, and neither a leading space nor a plus sign is accepted.
    const std::vector<std::pair<std::string, std::optional<int>>> cases = {
        {"0", 0},
        {"-12", -12},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", {}},
        {"", {}},
        {"12a", {}},
        {" 1", {}},
        {"1.5", {}},
        {"0x10", {}},
        {"+1", {}},
        {"nhanvang", {}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(PrefStore::parseInt(text), expected) << text;
}

} // namespace
} // namespace gb
