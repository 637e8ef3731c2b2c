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
        for (auto& list : free) {
            for (void* p : list)
                ::operator delete(p);
        }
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

void Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& pr = h.promise();
    Handle parent = pr.continuation;
    if (!parent) return;
    if (pr.slot) pr.slot->top = parent;
    // A child that ends before its first wait hands back to the parent's co_await, which goes on
    // by itself; one that ends later wakes the parent here. The parent destroys this frame, so
    // nothing of it is touched after the call.
    if (!pr.runByParent) parent.resume();
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    RoutineSlot* slot = parent.promise().slot;
    child.promise().slot = slot;
    child.promise().continuation = parent;
    if (slot) slot->top = child;
    child.promise().runByParent = true;
    child.resume();
    if (child.done()) return false;
    child.promise().runByParent = false;
    return true;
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
