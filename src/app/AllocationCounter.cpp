#include "app/AllocationCounter.h"

#include <atomic>
#include <cstddef>

namespace {
std::atomic<std::uint64_t> g_allocations{0};

#if GB_COUNTS_ALLOCATIONS
void counted() {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
}
#endif
} // namespace

namespace gb {
std::uint64_t heapAllocations() {
    return g_allocations.load(std::memory_order_relaxed);
}
bool heapAllocationsCounted() {
#if GB_COUNTS_ALLOCATIONS
    return true;
#else
    return false;
#endif
}
} // namespace gb

#if GB_COUNTS_ALLOCATIONS
// The C allocator of the whole process, libraries included (SDL, the GL driver, SQLite, Box2D):
// the binary's own malloc family is found before the C library's by every caller, and hands on
// to the C library's entry points. C++'s operator new allocates through malloc, so it counts too.
extern "C" {
// NOLINTBEGIN(bugprone-reserved-identifier): the C library's own entry points, by their names
void* __libc_malloc(std::size_t n) noexcept;
void* __libc_calloc(std::size_t count, std::size_t n) noexcept;
void* __libc_realloc(void* p, std::size_t n) noexcept;
void __libc_free(void* p) noexcept;
void* __libc_memalign(std::size_t alignment, std::size_t n) noexcept;
void* __libc_valloc(std::size_t n) noexcept;
void* __libc_pvalloc(std::size_t n) noexcept;
// NOLINTEND(bugprone-reserved-identifier)

void* malloc(std::size_t n) noexcept {
    counted();
    return __libc_malloc(n);
}
void* calloc(std::size_t count, std::size_t n) noexcept {
    counted();
    return __libc_calloc(count, n);
}
void* realloc(void* p, std::size_t n) noexcept {
    if (n != 0) counted(); // realloc(p, 0) frees
    return __libc_realloc(p, n);
}
void free(void* p) noexcept {
    __libc_free(p);
}
void* memalign(std::size_t alignment, std::size_t n) noexcept {
    counted();
    return __libc_memalign(alignment, n);
}
void* aligned_alloc(std::size_t alignment, std::size_t n) noexcept {
    counted();
    return __libc_memalign(alignment, n);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t n) noexcept {
    // The C library's own checks: a power of two that is a multiple of a pointer's size.
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return 22; // EINVAL
    counted();
    void* p = __libc_memalign(alignment, n);
    if (!p) return 12; // ENOMEM
    *out = p;
    return 0;
}
void* valloc(std::size_t n) noexcept {
    counted();
    return __libc_valloc(n);
}
void* pvalloc(std::size_t n) noexcept {
    counted();
    return __libc_pvalloc(n);
}
}
#endif
