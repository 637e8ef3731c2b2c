#pragma once
// A bare SDL GL process beside the game's, for the benchmark's memory figure: a child forked
// before this process starts SDL opens the same offscreen GL renderer, draws a few frames that
// fill the screen, and reports the most resident memory it held.

#include <optional>

namespace gb {

// Call before anything in this process has started SDL. Kilobytes, or nothing where there are
// no child processes or the child failed.
std::optional<long> bareGlProcessPeakKb();

} // namespace gb
