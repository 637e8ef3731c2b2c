/*
 * Writes lines by length, so the text needs no terminating nul, and flushes after each one.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace gb {

void logLine(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void logError(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

} // namespace gb
