#include "platform/core/Routine.h"

#include "platform/core/RoutineScheduler.h"

#include <array>
#include <new>
#include <vector>

namespace gb {
namespace {

// Size-classed free lists for coroutine frames (64-byte classes up to 4 KiB).
constexpr std::size_t kClass = 64;
constexpr std::size_t kClasses = 64;

struct FramePool {
    std::array<std::vector<void*>, kClasses> free;
    ~FramePool() {
        for (auto& list : free)
            for (void* p : list)
                ::operator delete(p);
    }
};

FramePool& pool() {
    static FramePool p;
    return p;
}

} // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t cls = (size + kClass - 1) / kClass;
    if (cls >= kClasses) return ::operator new(size);
    auto& list = pool().free[cls];
    if (!list.empty()) {
        void* p = list.back();
        list.pop_back();
        return p;
    }
    return ::operator new(cls* kClass);
}

void Routine::promise_type::operator delete(void* p, std::size_t size) noexcept {
    const std::size_t cls = (size + kClass - 1) / kClass;
    if (cls >= kClasses) {
        ::operator delete(p);
        return;
    }
    auto& list = pool().free[cls];
    try {
        list.push_back(p);
    } catch (...) {
        ::operator delete(p);
    }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& pr = h.promise();
    if (pr.continuation) {
        if (pr.slot) pr.slot->top = pr.continuation;
        return pr.continuation;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    RoutineSlot* slot = parent.promise().slot;
    child.promise().slot = slot;
    child.promise().continuation = parent;
    if (slot) slot->top = child;
    return child;
}

void Routine::ChildAwaiter::await_resume() noexcept {
    if (child) {
        child.destroy();
        child = {};
    }
}

void WaitAwaiter::await_suspend(Routine::Handle h) const noexcept {
    RoutineSlot* slot = h.promise().slot;
    if (!slot) return;
    slot->wait = kind;
    slot->suspendedFrame = slot->time->frameCount;
    if (kind == WaitKind::GameTime) slot->until = slot->time->time + seconds;
    if (kind == WaitKind::RealTime) slot->until = slot->time->unscaledTime + seconds;
}

} // namespace gb
