/*
 * Carries ad events from whichever thread raises them to the one listener: raise only appends
 * under the lock, and deliverPending calls the handlers after releasing it.
 */
#include "platform/host/AdService.h"

namespace gb {
namespace {
AdService* g_current = nullptr;
} // namespace

AdService* AdService::current() {
    return g_current;
}

void AdService::setCurrent(AdService* s) {
    g_current = s;
}

void RewardedVideo::raise(Event e) {
    const std::lock_guard lock(mutex_);
    queue_.push_back(e);
}

void RewardedVideo::deliverPending() {
    {
        const std::lock_guard lock(mutex_);
        if (queue_.empty()) return;
        // The swap takes the whole batch at once, so an event raised inside a handler neither
        // deadlocks on the mutex nor joins this batch; it waits for the next call.
        delivering_.swap(queue_);
    }
    // A listener may unsubscribe (the closed handler does) or raise anew.
    for (const Event e : delivering_) {
        RewardedVideoListener* l = listener_;
        if (!l) continue;
        switch (e) {
        case Event::Loaded:
            l->onVideoLoaded();
            break;
        case Event::FailedToLoad:
            l->onVideoFailedToLoad();
            break;
        case Event::Closed:
            l->onVideoClosed();
            break;
        case Event::Rewarded:
            l->onVideoRewarded();
            break;
        }
    }
    delivering_.clear();
}

} // namespace gb
