#pragma once
// The engine's log: one line per call, to standard output, so tests and
// players see the game's debug lines in order with everything else.

#include <string_view>

namespace gb {

void logLine(std::string_view line);
// Warnings and errors go to standard error.
void logError(std::string_view line);

} // namespace gb
