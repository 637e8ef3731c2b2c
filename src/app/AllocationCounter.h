#pragma once
// Counts heap allocations of the whole process, C and C++, every thread and library (the binary
// stands in front of the C library's malloc family), for the benchmark's allocations per frame.
// Builds with a sanitizer keep the sanitizer's allocator and count nothing, and so does a C
// library other than glibc.

#include <cstdint>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define GB_SANITIZER_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define GB_SANITIZER_ALLOCATOR 1
#endif
#if defined(__GLIBC__) && !defined(GB_SANITIZER_ALLOCATOR) && !defined(__EMSCRIPTEN__)
#define GB_COUNTS_ALLOCATIONS 1
#else
#define GB_COUNTS_ALLOCATIONS 0
#endif

namespace gb {

std::uint64_t heapAllocations();
// Whether heapAllocations() counts anything in this build.
bool heapAllocationsCounted();

} // namespace gb
