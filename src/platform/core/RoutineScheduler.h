#pragma once
// Runs the timed routines and the delayed calls of one world.

#include "platform/core/ObjectRef.h"
#include "platform/core/Routine.h"
#include "platform/core/SlotPool.h"
#include "platform/core/Time.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gb {

class Component;

struct RoutineSlot {
    Routine::Handle root{};
    Routine::Handle top{}; // the innermost frame running or waiting
    HandleId owner{};
    WaitKind wait = WaitKind::None;
    double until = 0;
    std::int64_t suspendedFrame = 0;
    bool running = false;
    bool stopRequested = false;
    const GameTime* time = nullptr;
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(const GameTime& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait.
    RoutineHandle start(HandleId owner, Routine r);
    void stop(RoutineHandle h);
    void stopOwnedBy(HandleId owner);
    bool running(RoutineHandle h) const;
    std::size_t activeCount() const { return active_; }

    void invoke(Component& c, std::string_view message, float delay);
    void cancelInvoke(HandleId owner, std::string_view message);
    void cancelAllOwnedBy(HandleId owner);

    // Resumes every routine whose wait is over and runs due delayed calls.
    void tick();

private:
    void destroySlot(std::uint32_t index);
    SlotPool<RoutineSlot, true> slots_; // stable addresses: frames point at their slot
    std::size_t active_ = 0;

    struct Timer {
        HandleId owner;
        Component* component;
        std::string message;
        double due;
        std::int64_t frameSet;
        bool cancelled;
    };
    std::vector<Timer> timers_;
    std::vector<Timer> dueTimers_;
    const GameTime& time_;
};

} // namespace gb
