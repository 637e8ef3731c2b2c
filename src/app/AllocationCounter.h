#pragma once
// Counts heap allocations of the whole process (the binary replaces the
// global operator new), for the benchmark's "allocations per frame".

#include <cstdint>

namespace gb {

std::uint64_t heapAllocations();

} // namespace gb
