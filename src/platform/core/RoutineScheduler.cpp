#include "platform/core/RoutineScheduler.h"

#include "platform/core/Component.h"

#include <algorithm>

namespace gb {
namespace {
// Game time is summed frame by frame; a wait due "at 3 s" must not slip a
// frame because 180 x (1/60) lands a hair below 3.
constexpr double kTimeEpsilon = 1e-6;

void destroyChain(Routine::Handle top) {
    while (top) {
        Routine::Handle next = top.promise().continuation;
        top.destroy();
        top = next;
    }
}
} // namespace

RoutineScheduler::~RoutineScheduler() {
    for (std::uint32_t i = 1; i < slots_.size(); ++i)
        if (slots_.at(i).root) destroyChain(slots_.at(i).top);
}

RoutineHandle RoutineScheduler::start(HandleId owner, Routine r) {
    Routine::Handle h = r.release();
    if (!h) return {};
    const SlotId id = slots_.take();
    const std::uint32_t index = id.index;
    RoutineSlot& s = slots_.at(index);
    s.root = h;
    s.top = h;
    s.owner = owner;
    s.time = &time_;
    h.promise().slot = &s;
    ++active_;
    const RoutineHandle handle{index, id.generation};

    // Run up to the first wait, as a started routine does at once.
    s.running = true;
    h.resume();
    RoutineSlot& after = slots_.at(index);
    after.running = false;
    if (after.root && (after.root.done() || after.stopRequested)) destroySlot(index);
    return handle;
}

void RoutineScheduler::destroySlot(std::uint32_t index) {
    RoutineSlot& s = slots_.at(index);
    if (!s.root) return;
    destroyChain(s.top);
    slots_.release(slots_.idAt(index));
    --active_;
}

void RoutineScheduler::stop(RoutineHandle h) {
    RoutineSlot* s = slots_.get({h.index, h.generation});
    if (!s || !s->root) return;
    if (s->running) {
        s->stopRequested = true; // it is on the stack right now; end it when it yields
        return;
    }
    destroySlot(h.index);
}

bool RoutineScheduler::running(RoutineHandle h) const {
    const RoutineSlot* s = slots_.get({h.index, h.generation});
    return s && s->root && !s->stopRequested;
}

void RoutineScheduler::stopOwnedBy(HandleId owner) {
    for (std::uint32_t i = 1; i < slots_.size(); ++i) {
        RoutineSlot& s = slots_.at(i);
        if (!s.root || !(s.owner == owner)) continue;
        if (s.running) {
            s.stopRequested = true;
        } else {
            destroySlot(i);
        }
    }
}

void RoutineScheduler::invoke(Component& c, std::string_view message, float delay) {
    timers_.push_back(
        Timer{c.handle(), &c, std::string(message), time_.time + delay, time_.frameCount, false});
}

void RoutineScheduler::cancelInvoke(HandleId owner, std::string_view message) {
    for (auto& t : timers_)
        if (t.owner == owner && (message.empty() || t.message == message)) t.cancelled = true;
    for (auto& t : dueTimers_)
        if (t.owner == owner && (message.empty() || t.message == message)) t.cancelled = true;
}

void RoutineScheduler::cancelAllOwnedBy(HandleId owner) {
    cancelInvoke(owner, {});
}

void RoutineScheduler::tick() {
    const std::int64_t frame = time_.frameCount;
    // Routines: only those that were waiting since an earlier frame.
    const std::size_t n = slots_.size();
    for (std::uint32_t i = 1; i < n; ++i) {
        RoutineSlot& s = slots_.at(i);
        if (!s.root || s.running || s.suspendedFrame >= frame) continue;
        bool due = false;
        switch (s.wait) {
        case WaitKind::GameTime:
            due = time_.time + kTimeEpsilon >= s.until;
            break;
        case WaitKind::RealTime:
            due = time_.unscaledTime + kTimeEpsilon >= s.until;
            break;
        case WaitKind::NextFrame:
        case WaitKind::None:
            due = true;
            break;
        }
        if (!due) continue;
        s.running = true;
        s.wait = WaitKind::None;
        Routine::Handle top = s.top;
        top.resume();
        RoutineSlot& after = slots_.at(i);
        after.running = false;
        if (after.root && (after.root.done() || after.stopRequested)) destroySlot(i);
    }

    // Delayed calls that are due, in the order they were made. A call made
    // this frame waits at least until the next one.
    // (Split and sorted by hand: the standard stable algorithms take a
    // buffer from the heap every frame.)
    dueTimers_.clear();
    std::size_t kept = 0;
    for (std::size_t k = 0; k < timers_.size(); ++k) {
        Timer& t = timers_[k];
        if (t.cancelled || (t.frameSet < frame && time_.time + kTimeEpsilon >= t.due)) {
            dueTimers_.push_back(std::move(t));
        } else {
            if (kept != k) timers_[kept] = std::move(t);
            ++kept;
        }
    }
    timers_.erase(timers_.begin() + static_cast<std::ptrdiff_t>(kept), timers_.end());
    // Insertion sort by due time; equal times keep the order they were made in.
    for (std::size_t k = 1; k < dueTimers_.size(); ++k) {
        if (!(dueTimers_[k].due < dueTimers_[k - 1].due)) continue;
        Timer t = std::move(dueTimers_[k]);
        std::size_t j = k;
        for (; j > 0 && t.due < dueTimers_[j - 1].due; --j)
            dueTimers_[j] = std::move(dueTimers_[j - 1]);
        dueTimers_[j] = std::move(t);
    }
    for (std::size_t k = 0; k < dueTimers_.size(); ++k) {
        Timer& t = dueTimers_[k];
        if (t.cancelled) continue;
        if (!HandleTable::instance().get(t.owner)) continue;
        t.component->receiveMessage(t.message);
    }
    dueTimers_.clear();
}

} // namespace gb
