// Opening the saved-progress file: checking that it is sound and ours and that any log beside it
// was written for it, moving a damaged file or a stray log aside, creating the tables in a new
// file and loading every value into memory.

#include "platform/prefs/LogOwnership.h"
#include "platform/prefs/PrefStore.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sqlite3.h>
#include <system_error>
#include <vector>

namespace gb {

namespace {

namespace fs = std::filesystem;

// Marks the file as this game's saved progress ("GBpr") and gives the layout's version: 1 is the
// table of values alone, 2 adds the token that a log beside the file is checked against.
constexpr int kApplicationId = 0x47427072;
constexpr int kLayoutVersion = 2;
constexpr const char* kTableSql =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL CHECK("
    "(typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647) OR "
    "typeof(value) = 'text')) STRICT, WITHOUT ROWID";
// One row: the file's token and the one before it (see LogOwnership.h).
constexpr const char* kMetaSql =
    "CREATE TABLE meta(id INTEGER PRIMARY KEY CHECK(id = 1), token BLOB NOT NULL CHECK(length(token) = 16), "
    "previous BLOB NOT NULL CHECK(length(previous) = 16)) STRICT";
constexpr std::array<const char*, 3> kSideFiles = {"-wal", "-shm", "-journal"};

enum class Outcome { ok, damaged, failed };

// The file's content is bad (as opposed to the file being out of reach for now).
bool isDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

struct Check {
    Outcome outcome = Outcome::ok;
    std::string reason;
};

Check sqliteError(sqlite3* db, int rc) {
    return {isDamage(rc) ? Outcome::damaged : Outcome::failed, sqlite3_errmsg(db)};
}

// Runs a statement that yields at most one row and hands over its first column as text.
Check queryText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> stmt(raw, sqlite3_finalize);
    if (rc != SQLITE_OK) return sqliteError(db, rc);
    rc = sqlite3_step(raw);
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        out.assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(raw, 0)));
        return {};
    }
    if (rc == SQLITE_DONE) {
        out.clear();
        return {};
    }
    return sqliteError(db, rc);
}

Check exec(sqlite3* db, const char* sql) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? Check{} : sqliteError(db, rc);
}

// The file is sound, and is either empty (layout 0) or holds our tables in one of our layouts.
Check checkContent(sqlite3* db, int& layout) {
    std::string text;
    if (Check c = queryText(db, "PRAGMA quick_check(1)", text); c.outcome != Outcome::ok) return c;
    if (text != "ok") {
        std::replace(text.begin(), text.end(), '\n', ' ');
        return {Outcome::damaged, "failed its integrity check: " + text};
    }
    if (Check c = queryText(db, "SELECT count(*) FROM sqlite_schema", text); c.outcome != Outcome::ok)
        return c;
    layout = 0;
    if (text == "0") return {};
    if (Check c = queryText(db, "PRAGMA application_id", text); c.outcome != Outcome::ok) return c;
    if (text != std::to_string(kApplicationId)) return {Outcome::damaged, "it is not a Gatebreak save file"};
    if (Check c = queryText(db, "PRAGMA user_version", text); c.outcome != Outcome::ok) return c;
    if (text != "1" && text != std::to_string(kLayoutVersion))
        return {Outcome::damaged, "unknown save layout " + text};
    layout = std::stoi(text);
    // Our tables and nothing else: a trigger or view in a save file would run with our writes.
    if (Check c = queryText(
            db, "SELECT group_concat(sql, ';') FROM (SELECT sql FROM sqlite_schema ORDER BY name)", text);
        c.outcome != Outcome::ok)
        return c;
    if (text != (layout == 1 ? std::string(kTableSql) : std::string(kMetaSql) + ";" + kTableSql))
        return {Outcome::damaged, "its tables have an unknown layout"};
    return {};
}

// A file that does not even start like a database is judged without SQLite, which would otherwise
// read (and rebuild) the log index files beside it.
Check checkHeader(const fs::path& dbFile) {
    std::error_code ec;
    if (!fs::is_regular_file(dbFile, ec)) return {};
    const auto size = fs::file_size(dbFile, ec);
    if (ec || size == 0) return {}; // missing or empty: a new store
    if (size < 512) return {Outcome::damaged, "it is too short to be a database"}; // the smallest page
    constexpr std::string_view magic("SQLite format 3\0", 16);
    std::array<char, magic.size()> head{};
    std::ifstream in(dbFile, std::ios::binary);
    in.read(head.data(), head.size());
    if (!in) return {Outcome::failed, "cannot read the file"};
    if (std::string_view(head.data(), head.size()) != magic)
        return {Outcome::damaged, "it is not a database"};
    return {};
}

// Brings an empty file, or one of layout 1, to the current layout in one transaction.
Check writeLayout(sqlite3* db, int from) {
    std::string sql = "BEGIN IMMEDIATE; ";
    if (from == 0) {
        sql.append(kTableSql)
            .append("; PRAGMA application_id = ")
            .append(std::to_string(kApplicationId))
            .append("; ");
    }
    sql.append(kMetaSql)
        .append("; INSERT INTO meta(id, token, previous) VALUES(1, randomblob(16), randomblob(16)); "
                "PRAGMA user_version = ")
        .append(std::to_string(kLayoutVersion))
        .append("; COMMIT;");
    Check c = exec(db, sql.c_str());
    if (c.outcome != Outcome::ok && !sqlite3_get_autocommit(db)) exec(db, "ROLLBACK");
    return c;
}

std::string utcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
#ifdef _WIN32
    gmtime_s(&tm, &now);
#else
    gmtime_r(&now, &tm);
#endif
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

bool taken(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found;
}

// Renames the file ("") and side files named by their suffixes to a name that neither the file
// nor any side file holds yet. Returns the new name of the file (which holds nothing when the file
// itself stayed), or empty with `error` set.
std::string moveAside(const fs::path& dbFile, const std::vector<std::string>& which, std::string& error) {
    const std::string stem = dbFile.string() + ".damaged-" + utcStamp();
    std::string target;
    for (int n = 0; n < 10000 && target.empty(); ++n) {
        std::string candidate = n == 0 ? stem : stem + "-" + std::to_string(n);
        bool free = !taken(candidate);
        for (const char* side : kSideFiles)
            free = free && !taken(candidate + side);
        if (free) target = std::move(candidate);
    }
    if (target.empty()) {
        error = "no free name beside it";
        return {};
    }
    for (const std::string& suffix : which) {
        const fs::path from = dbFile.string() + suffix;
        if (!taken(from)) continue;
        std::error_code ec;
        fs::rename(from, target + suffix, ec);
        if (ec) {
            error = "could not move " + from.string() + ": " + ec.message();
            return {};
        }
    }
    return target;
}

// Present and holding something (an empty log or journal is one SQLite applies nothing from).
bool holdsBytes(const fs::path& p) {
    std::error_code ec;
    if (!taken(p)) return false;
    return !fs::is_regular_file(p, ec) || fs::file_size(p, ec) != 0;
}

struct StrayLog {
    std::vector<std::string> suffixes; // the side files that go aside together
    std::string reason;                // a sentence naming the file
};

// The journal or log beside the file that SQLite would apply to it on open, though it was not
// written for it.
std::vector<StrayLog> strayLogs(const fs::path& dbFile) {
    std::vector<StrayLog> strays;
    if (holdsBytes(dbFile.string() + "-journal")) {
        // The store keeps a write-ahead log; SQLite would roll such a journal's pages back in.
        strays.push_back(
            {{"-journal"}, "a rollback journal lay beside the saved progress at " + dbFile.string()});
    }
    const fs::path log = dbFile.string() + "-wal";
    if (!holdsBytes(log)) return strays;
    if (!holdsBytes(dbFile)) {
        strays.push_back({{"-wal", "-shm"},
                          "a write-ahead log lay at " + log.string() + " with no saved progress beside it"});
        return strays;
    }
    const std::optional<prefs::Token> token = prefs::tokenInFile(dbFile);
    // No token: a file from before tokens, or one that the checks after opening judge.
    if (token && !prefs::logNamesToken(log, *token)) {
        strays.push_back({{"-wal", "-shm"},
                          "the write-ahead log beside the saved progress at " + dbFile.string() +
                              " was written for another save"});
    }
    return strays;
}

} // namespace

struct PrefStore::Opened {
    std::unique_ptr<PrefStore> store;
    Outcome outcome = Outcome::ok;
    std::string reason;
};

PrefStore::Opened PrefStore::openFile(const fs::path& dbFile) {
    Opened out;
    auto fail = [&out](Check c) {
        out.outcome = c.outcome;
        out.reason = std::move(c.reason);
        if (out.outcome == Outcome::damaged && out.store->db_) {
            // Closing must not fold the write-ahead log into a damaged file: it is kept as found.
            sqlite3_db_config(out.store->db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        }
        return std::move(out);
    };
    out.store.reset(new PrefStore());
    PrefStore& store = *out.store;
    store.path_ = dbFile;

    if (Check c = checkHeader(dbFile); c.outcome != Outcome::ok) return fail(std::move(c));

    sqlite3* raw = nullptr;
    const std::u8string name = dbFile.u8string();
    int rc = sqlite3_open_v2(reinterpret_cast<const char*>(name.c_str()), &raw,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    store.db_.reset(raw);
    if (rc != SQLITE_OK) return fail(sqliteError(raw, rc));
    sqlite3* db = raw;
    sqlite3_extended_result_codes(db, 1);
    if (sqlite3_db_readonly(db, "main") == 1) return fail({Outcome::failed, "the file is read-only"});
    sqlite3_busy_timeout(db, 2000);

    int layout = 0;
    if (Check c = checkContent(db, layout); c.outcome != Outcome::ok) return fail(std::move(c));

    std::string mode;
#ifdef __EMSCRIPTEN__
    // In the browser the folder is copied to IndexedDB between frames, file by file, from a scan
    // made earlier: one file that holds every committed write at each frame's end keeps that copy
    // whole, where a log beside it could be copied from a different moment than the file.
    if (Check c = queryText(db, "PRAGMA journal_mode = DELETE", mode); c.outcome != Outcome::ok)
        return fail(c);
    if (mode != "delete") return fail({Outcome::failed, "cannot keep a rollback journal beside it"});
#else
    if (Check c = queryText(db, "PRAGMA journal_mode = WAL", mode); c.outcome != Outcome::ok) return fail(c);
    if (mode != "wal") return fail({Outcome::failed, "cannot keep a write-ahead log beside it"});
#endif
    if (Check c = exec(db, "PRAGMA synchronous = NORMAL"); c.outcome != Outcome::ok) return fail(c);
    if (layout != kLayoutVersion) {
        if (Check c = writeLayout(db, layout); c.outcome != Outcome::ok) return fail(c);
    }

    auto prepare = [db](const char* sql, Stmt& into) {
        sqlite3_stmt* s = nullptr;
        const int prc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
        into.reset(s);
        return prc;
    };
    for (auto [sql, stmt] :
         {std::pair{"INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                    "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                    &store.upsert_},
          std::pair{"BEGIN", &store.begin_}, std::pair{"COMMIT", &store.commit_},
          std::pair{"ROLLBACK", &store.rollback_},
          std::pair{"UPDATE meta SET previous = token, token = randomblob(16) WHERE id = 1",
                    &store.newToken_}}) {
        if ((rc = prepare(sql, *stmt)) != SQLITE_OK) return fail(sqliteError(db, rc));
    }

    Stmt select;
    if ((rc = prepare("SELECT key, value FROM prefs", select)) != SQLITE_OK) return fail(sqliteError(db, rc));
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        sqlite3_stmt* s = select.get();
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
        if (sqlite3_column_type(s, 1) == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(s, 1);
            if (v < INT32_MIN || v > INT32_MAX) return fail({Outcome::damaged, "a value is out of range"});
            store.values_.emplace(std::move(key), Value(static_cast<int>(v)));
        } else if (sqlite3_column_type(s, 1) == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
            store.values_.emplace(
                std::move(key),
                Value(std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 1)))));
        } else {
            return fail({Outcome::damaged, "a value has an unknown type"});
        }
    }
    if (rc != SQLITE_DONE) return fail(sqliteError(db, rc));
    return out;
}

PrefStore::OpenResult PrefStore::open(const fs::path& dbFile) {
    OpenResult result;
    const fs::path folder = dbFile.parent_path();
    std::error_code ec;
    if (!folder.empty()) fs::create_directories(folder, ec);
    if (ec) {
        result.error = "cannot create the saved-progress folder " + folder.string() + ": " + ec.message();
        return result;
    }

    const bool headerOk = checkHeader(dbFile).outcome == Outcome::ok; // else all of it goes aside below
    for (const StrayLog& stray : headerOk ? strayLogs(dbFile) : std::vector<StrayLog>()) {
        std::string error;
        const std::string moved = moveAside(dbFile, stray.suffixes, error);
        if (moved.empty()) {
            result.error = stray.reason + ", and it could not be moved aside: " + error;
            return result;
        }
        result.strayLogPath = moved + stray.suffixes.front();
        std::fprintf(stderr, "Gatebreak: %s; it was moved to %s and the saved progress opens as it was\n",
                     stray.reason.c_str(), result.strayLogPath.c_str());
    }

    Opened opened = openFile(dbFile);
    if (opened.outcome == Outcome::damaged) {
        const std::string reason = opened.reason;
        opened.store.reset(); // closes the file before it is renamed
        std::string error;
        // A side file left behind would be read into the fresh store, so each moves too.
        result.movedAsidePath = moveAside(dbFile, {"", "-wal", "-shm", "-journal"}, error);
        if (result.movedAsidePath.empty()) {
            result.error = "the saved progress at " + dbFile.string() + " is damaged (" + reason +
                           ") and could not be moved aside: " + error;
            return result;
        }
        std::fprintf(stderr,
                     "Gatebreak: the saved progress at %s was damaged (%s); it was moved to %s and a fresh "
                     "profile starts\n",
                     dbFile.string().c_str(), reason.c_str(), result.movedAsidePath.c_str());
        opened = openFile(dbFile);
    }
    if (opened.outcome != Outcome::ok) {
        result.error = "cannot open the saved progress at " + dbFile.string() + ": " + opened.reason;
        return result;
    }
    result.store = std::move(opened.store);
    return result;
}

} // namespace gb
