#pragma once
// Timed routines as C++20 coroutines. A routine is a member function that
// returns Routine and co_awaits waits:
//
//   Routine EnemyWalk::TurnOnBoxAtk() {
//       box->setActive(true);
//       co_await wait(0.2f);          // game time: stands still while paused
//       box->setActive(false);
//   }
//   startRoutine(TurnOnBoxAtk());
//
// Waits: wait(s) in game time, waitRealtime(s) in real time, nextFrame(), and
// co_await of another Routine (runs it to its end first). A routine belongs to
// the component that starts it and stops with it.

#include "platform/core/Coroutine.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

namespace gb {

struct RoutineSlot;

enum class WaitKind : std::uint8_t { None, GameTime, RealTime, NextFrame };

class Routine {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    // A finished child resumes its parent, and a parent runs a new child, by plain calls rather
    // than by handing the next frame back to the caller: that hand-over needs tail calls, which
    // not every target has (WebAssembly without its tail-call extension).
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        // Runs the child up to its first wait; false (the parent goes on) when it ended there.
        bool await_suspend(Handle parent) noexcept;
        void await_resume() noexcept;
    };

    struct promise_type {
        RoutineSlot* slot = nullptr;
        Handle continuation{};
        bool runByParent = false; // inside the parent's co_await, before the child's first wait

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }

        ChildAwaiter await_transform(Routine&& child) noexcept { return ChildAwaiter{child.release()}; }
        template <class A> A&& await_transform(A&& a) noexcept { return std::forward<A>(a); }

        // Frames come from a pool, so starting routines in a battle does not
        // reach the heap once the pool has warmed up.
        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size) noexcept;
    };

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle release() { return std::exchange(h_, {}); }
    explicit operator bool() const { return static_cast<bool>(h_); }

private:
    Handle h_{};
};

// Identifies a started routine; stopping one that has ended does nothing.
struct RoutineHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    explicit operator bool() const { return index != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

struct WaitAwaiter {
    WaitKind kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

inline WaitAwaiter wait(float seconds) {
    return {WaitKind::GameTime, seconds};
}
inline WaitAwaiter waitRealtime(float seconds) {
    return {WaitKind::RealTime, seconds};
}
inline WaitAwaiter nextFrame() {
    return {WaitKind::NextFrame, 0};
}

} // namespace gb
