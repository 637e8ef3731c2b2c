#pragma once

// Whether a write-ahead log found beside the save file was written for it. SQLite folds a log
// into its database on open without asking where the log came from, so a log copied in from
// another save would silently replace the player's progress.
//
// So the file keeps a random token (table `meta`), and every transaction that writes a value
// moves the token to `previous` and draws a new one. A log written for the file then always names
// the token the file holds: SQLite starts a log afresh only once the file has caught up with all
// of the old one, so the new log's first transaction names the file's token as `previous`; and
// a checkpoint cut short by a crash leaves the file with a token from the log it was copying.

#include <array>
#include <filesystem>
#include <optional>

namespace gb::prefs {

using Token = std::array<unsigned char, 16>;

// The token recorded in the file itself, read from a copy in memory so that SQLite never looks
// at the log beside it. nullopt when the file holds none (an older layout) or cannot be read.
std::optional<Token> tokenInFile(const std::filesystem::path& dbFile);

// Whether a transaction that SQLite would apply from the log names the token. False for a log
// that is unreadable or holds no whole transaction.
bool logNamesToken(const std::filesystem::path& log, const Token& token);

} // namespace gb::prefs
