#pragma once
// The process's own memory, as the system counts it.

#include <optional>

namespace gb {

// The most resident memory this process has held so far, in kilobytes; nothing where the
// system does not say.
std::optional<long> peakResidentKb();

} // namespace gb
