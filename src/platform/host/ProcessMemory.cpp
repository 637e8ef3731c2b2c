/*
 * Reads the kernel's own high-water mark of resident memory on Linux and gives nothing elsewhere.
 */
#include "platform/host/ProcessMemory.h"

#include <cstdio>
#include <cstring>

namespace gb {

std::optional<long> peakResidentKb() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return std::nullopt;
    char line[256];
    std::optional<long> peak;
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            long kb = 0;
            // "VmHWM:    5120 kB" gives 5120, as %ld skips the blanks; a line without a number
            // leaves the result empty.
            if (std::sscanf(line + 6, "%ld", &kb) == 1) peak = kb;
            break;
        }
    }
    std::fclose(f);
    return peak;
#else
    return std::nullopt;
#endif
}

} // namespace gb
