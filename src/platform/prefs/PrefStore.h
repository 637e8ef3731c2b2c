#pragma once

// The saved progress of the player: a persistent map from a string key to a 32-bit integer or a
// string, kept in one SQLite file in write-ahead-log mode.
//
// Reads come from an in-memory copy loaded when the store opens. Every write goes to the file at
// once (in a transaction of its own, or as part of the enclosing Batch), so a crash or a kill never
// loses a value that a write call has returned from. A damaged file is moved aside, never deleted,
// and a fresh empty store opens in its place. A log beside the file that was not written for it
// (copied in from another save) is moved aside before SQLite can apply it, and the file opens as
// it was.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace gb {

class PrefStore {
public:
    using Value = std::variant<int, std::string>;

    // The usual name of the store's file inside the data folder.
    static constexpr std::string_view kFileName = "progress.db";

    struct OpenResult {
        std::unique_ptr<PrefStore> store; // null when error is set
        std::string error;                // one line for the player; empty on success
        std::string movedAsidePath;       // set when a damaged file was moved aside
        std::string strayLogPath;         // set when a log that was not the file's was moved aside
    };

    // Opens (or creates) the store at dbFile, creating its folder. A damaged file is renamed to
    // "<name>.damaged-<UTC time>" with its -wal/-shm files, one line goes to stderr, and an empty
    // store opens. A -wal (or -journal) that was not written for the file goes the same way on
    // its own, with one line, and the file opens unchanged. A folder or file that cannot be
    // written gives `error`.
    static OpenResult open(const std::filesystem::path& dbFile);
    // A store that lives only in memory, for tools and tests that need no file.
    static std::unique_ptr<PrefStore> openInMemory();

    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    int getInt(std::string_view key) const;            // missing, or a string value: 0
    std::string getString(std::string_view key) const; // missing, or an integer value: ""
    bool hasKey(std::string_view key) const;
    // A write replaces the key's value whatever its type was. When the file cannot be written
    // (disk full), the new value stays in memory for this run and one line goes to stderr.
    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);

    // Groups the writes made while it lives into one transaction: after a crash either all of
    // them are in the file or none. Commits on commit() or destruction. Batches may nest; the
    // outermost one commits. A Batch must not outlive its store.
    class Batch {
    public:
        Batch(Batch&& other) noexcept;
        Batch& operator=(Batch&&) = delete;
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch();
        void commit();

    private:
        friend class PrefStore;
        explicit Batch(PrefStore& store);
        PrefStore* store_;
    };
    Batch batch();

    // Every key and value, sorted by key (for --dump-prefs).
    std::vector<std::pair<std::string, Value>> entries() const;
    std::size_t size() const { return values_.size(); }
    // Writes that did not reach the file since the store opened.
    int failedWrites() const { return failedWrites_; }
    // Writes made since the store opened, whether or not the file took them: a caller that keeps
    // the file elsewhere as well (the browser's storage) copies it when this has moved.
    std::uint64_t changes() const { return changes_; }

    // The store the game reads through; the app sets it at start, tests set their own. Before
    // anything is set, a store in memory stands in (and says so once on stderr).
    static PrefStore& current();
    static void setCurrent(PrefStore* store);

    // A whole decimal 32-bit integer ("-12"), as --pref VALUE is read; nullopt for anything else.
    static std::optional<int> parseInt(std::string_view text);

private:
    struct DbCloser {
        void operator()(sqlite3* db) const;
    };
    struct StmtFinalizer {
        void operator()(sqlite3_stmt* stmt) const;
    };
    using Db = std::unique_ptr<sqlite3, DbCloser>;
    using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;
    struct Opened;

    PrefStore() = default;
    static Opened openFile(const std::filesystem::path& dbFile);
    void write(std::string_view key, const Value& value);
    void beginBatch();
    void endBatch();
    void writeRow(std::string_view key, const Value& value);
    void reportFailure(std::string_view what);

    std::map<std::string, Value, std::less<>> values_;
    std::filesystem::path path_;
    Db db_;
    Stmt upsert_, begin_, commit_, rollback_, newToken_;
    int batchDepth_ = 0;
    bool batchFailed_ = false;  // a write of the open batch failed: the rest stays in memory
    bool failureShown_ = false; // one line per run of failures, not one per write
    int failedWrites_ = 0;
    std::uint64_t changes_ = 0;
};

} // namespace gb
