#include "platform/prefs/LogOwnership.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace gb::prefs {

namespace {

// The layout of a write-ahead log: a 32-byte header, then frames of a 24-byte header and one page.
constexpr std::size_t kLogHeaderSize = 32;
constexpr std::size_t kFrameHeaderSize = 24;
constexpr std::uint32_t kLogMagic = 0x377f0682; // the low bit says which byte order the sums use
constexpr std::uint32_t kLogVersion = 3007000;

std::uint32_t bigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

bool read(std::ifstream& in, std::vector<unsigned char>& into, std::size_t size) {
    into.resize(size);
    in.read(reinterpret_cast<char*>(into.data()), static_cast<std::streamsize>(size));
    return static_cast<std::size_t>(in.gcount()) == size;
}

} // namespace

std::optional<Token> tokenInFile(const std::filesystem::path& dbFile) {
    std::ifstream in(dbFile, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.size() < 100) return std::nullopt; // not even a whole database header
    // A database in memory keeps no log: the copy is marked as a rollback-journal file.
    bytes[18] = bytes[19] = 1;

    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close_v2);
    if (rc != SQLITE_OK) return std::nullopt;
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    const auto size = static_cast<sqlite3_int64>(bytes.size());
    if (sqlite3_deserialize(raw, "main", data, size, size, SQLITE_DESERIALIZE_READONLY) != SQLITE_OK)
        return std::nullopt;

    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(raw, "SELECT token FROM meta WHERE id = 1", -1, &s, nullptr) != SQLITE_OK)
        return std::nullopt; // no such table: a file from before tokens
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> stmt(s, sqlite3_finalize);
    if (sqlite3_step(s) != SQLITE_ROW || sqlite3_column_type(s, 0) != SQLITE_BLOB) return std::nullopt;
    const auto* bytesOfToken = static_cast<const unsigned char*>(sqlite3_column_blob(s, 0));
    Token token;
    if (!bytesOfToken || sqlite3_column_bytes(s, 0) != static_cast<int>(token.size())) return std::nullopt;
    std::copy_n(bytesOfToken, token.size(), token.begin());
    return token;
}

bool logNamesToken(const std::filesystem::path& log, const Token& token) {
    std::ifstream in(log, std::ios::binary);
    std::vector<unsigned char> header, frame;
    if (!read(in, header, kLogHeaderSize)) return false;
    const std::uint32_t pageSize = bigEndian32(&header[8]);
    if ((bigEndian32(&header[0]) & ~1u) != kLogMagic || bigEndian32(&header[4]) != kLogVersion ||
        pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        return false;
    // SQLite applies frames from the first on while their salts match the header's, up to the
    // last one that ends a transaction (it gives the database's size).
    bool named = false, committed = false;
    while (!committed && read(in, frame, kFrameHeaderSize + pageSize)) {
        if (!std::equal(&frame[8], &frame[16], &header[16])) break;
        named = named || std::search(frame.begin() + kFrameHeaderSize, frame.end(), token.begin(),
                                     token.end()) != frame.end();
        committed = named && bigEndian32(&frame[4]) != 0;
    }
    return committed;
}

} // namespace gb::prefs
