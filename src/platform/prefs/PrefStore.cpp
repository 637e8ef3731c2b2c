// Reads, writes and batches of the saved-progress store. Opening and checking the file is in
// PrefStoreOpen.cpp.

#include "platform/prefs/PrefStore.h"

#include <charconv>
#include <cstdio>
#include <sqlite3.h>

namespace gb {

namespace {

PrefStore* g_current = nullptr;

// An empty string_view may carry a null pointer, which SQLite would bind as NULL.
const char* textOf(std::string_view s) {
    return s.data() ? s.data() : "";
}

} // namespace

void PrefStore::DbCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}
void PrefStore::StmtFinalizer::operator()(sqlite3_stmt* stmt) const {
    sqlite3_finalize(stmt);
}

PrefStore::~PrefStore() = default;

std::unique_ptr<PrefStore> PrefStore::openInMemory() {
    return std::unique_ptr<PrefStore>(new PrefStore());
}

int PrefStore::getInt(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return 0;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : 0;
}

std::string PrefStore::getString(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return {};
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string();
}

bool PrefStore::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void PrefStore::setInt(std::string_view key, int value) {
    write(key, Value(value));
}

void PrefStore::setString(std::string_view key, std::string_view value) {
    write(key, Value(std::string(value)));
}

void PrefStore::write(std::string_view key, const Value& value) {
    ++changes_;
    // Memory first: the value holds for the rest of the run even when the file refuses it.
    auto it = values_.find(key);
    if (it != values_.end()) {
        it->second = value;
    } else {
        values_.emplace(std::string(key), value);
    }
    if (!db_) return; // a store in memory only
    if (batchDepth_ > 0) return writeRow(key, value);
    // A value on its own is a transaction of its own, which draws the file's next token too.
    Batch single(*this);
    writeRow(key, value);
}

void PrefStore::writeRow(std::string_view key, const Value& value) {
    if (batchFailed_) {
        // The batch's transaction is lost: writing the rest on its own would break its
        // all-or-nothing promise.
        ++failedWrites_;
        return;
    }
    sqlite3_stmt* s = upsert_.get();
    sqlite3_bind_text64(s, 1, textOf(key), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(s, 2, *i);
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text64(s, 2, text.c_str(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    if (rc == SQLITE_DONE) return;
    ++failedWrites_;
    batchFailed_ = true;
    reportFailure(sqlite3_errstr(rc));
}

void PrefStore::reportFailure(std::string_view what) {
    if (failureShown_) return;
    failureShown_ = true;
    std::fprintf(stderr,
                 "Gatebreak: could not save progress to %s (%.*s); changes are kept until the game closes\n",
                 path_.string().c_str(), static_cast<int>(what.size()), what.data());
}

PrefStore::Batch::Batch(PrefStore& store) : store_(&store) {
    store_->beginBatch();
}

PrefStore::Batch::Batch(Batch&& other) noexcept : store_(std::exchange(other.store_, nullptr)) {}

PrefStore::Batch::~Batch() {
    commit();
}

void PrefStore::Batch::commit() {
    if (store_) std::exchange(store_, nullptr)->endBatch();
}

PrefStore::Batch PrefStore::batch() {
    return Batch(*this);
}

void PrefStore::beginBatch() {
    if (batchDepth_++ > 0 || !db_) return;
    batchFailed_ = false;
    int rc = sqlite3_step(begin_.get());
    sqlite3_reset(begin_.get());
    if (rc == SQLITE_DONE) {
        // Every transaction draws a new token for the file (see LogOwnership.h).
        rc = sqlite3_step(newToken_.get());
        sqlite3_reset(newToken_.get());
    }
    if (rc != SQLITE_DONE) {
        batchFailed_ = true;
        reportFailure(sqlite3_errstr(rc));
    }
}

void PrefStore::endBatch() {
    if (--batchDepth_ > 0 || !db_) return;
    if (!batchFailed_) {
        const int rc = sqlite3_step(commit_.get());
        sqlite3_reset(commit_.get());
        if (rc == SQLITE_DONE) {
            failureShown_ = false;
            return;
        }
        ++failedWrites_;
        reportFailure(sqlite3_errstr(rc));
    }
    if (!sqlite3_get_autocommit(db_.get())) {
        sqlite3_step(rollback_.get());
        sqlite3_reset(rollback_.get());
    }
}

std::vector<std::pair<std::string, PrefStore::Value>> PrefStore::entries() const {
    return {values_.begin(), values_.end()};
}

PrefStore& PrefStore::current() {
    if (g_current) return *g_current;
    static const std::unique_ptr<PrefStore> standIn = [] {
        std::fprintf(stderr,
                     "Gatebreak: no saved-progress store is open; progress of this run is not kept\n");
        return openInMemory();
    }();
    return *standIn;
}

void PrefStore::setCurrent(PrefStore* store) {
    g_current = store;
}

std::optional<int> PrefStore::parseInt(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last) return std::nullopt;
    return value;
}

} // namespace gb
