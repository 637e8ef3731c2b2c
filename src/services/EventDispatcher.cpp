/*
 * Passes events between components by id: each EventID has a list of callbacks, called in the
 * order they were registered. The dispatcher is itself a component, made on the first call to
 * Instance() if none exists, and s_instance points to the one in use. The free functions at the
 * end forward to it and ignore the component they are given.
 */
#include "services/EventDispatcher.h"

#include "platform/core/World.h"

namespace gb::Observer {

EventDispatcher* EventDispatcher::s_instance = nullptr;

EventDispatcher& EventDispatcher::Instance() {
    if (!HasInstance()) {
        GameObject* o = world().createObject("Singleton - EventDispatcher");
        auto* d = o->addComponent<EventDispatcher>();
        s_instance = d; // also while a scene is still being built
    }
    return *s_instance;
}

bool EventDispatcher::HasInstance() {
    return s_instance != nullptr && !s_instance->destroyed();
}

void EventDispatcher::awake() {
    if (HasInstance() && s_instance != this) {
        // A second dispatcher removes its whole object and leaves s_instance as it was.
        world().destroy(&gameObject());
        return;
    }
    s_instance = this;
}

void EventDispatcher::onDestroy() {
    // A duplicate going away must not clear the working instance.
    if (s_instance != this) return;
    ClearAllListener();
    s_instance = nullptr;
}

void EventDispatcher::RegisterListener(EventID eventID, Callback callback) {
    _listeners[eventID].push_back(std::move(callback));
}

void EventDispatcher::PostEvent(EventID eventID, const void* param) {
    auto it = _listeners.find(eventID);
    if (it == _listeners.end()) return;
    if (it->second.empty()) {
        // Drops the empty list that RemoveListener() can leave behind.
        _listeners.erase(it);
        return;
    }
    // Callbacks may register or remove others: the post calls the list as it was, copied into a
    // list kept for the next post.
    std::vector<Callback> snapshot = std::move(snapshot_);
    // The buffer was moved out of the member first, so a callback that posts again fills a list of
    // its own and not the one being walked. A callback removed during the post is still called
    // this time.
    snapshot.assign(it->second.begin(), it->second.end());
    for (const Callback& c : snapshot)
        if (c.call) c.call(param);
    snapshot.clear();
    snapshot_ = std::move(snapshot);
}

void EventDispatcher::RemoveListener(EventID eventID, const Callback& callback) {
    auto it = _listeners.find(eventID);
    if (it == _listeners.end()) return;
    auto& list = it->second;
    // Searched from the newest, so a callback registered twice loses only its latest entry.
    for (auto r = list.rbegin(); r != list.rend(); ++r) {
        if (*r == callback) {
            // A reverse iterator's base() lies one past its element, hence the step before
            // converting.
            list.erase(std::next(r).base());
            return;
        }
    }
}

void EventDispatcher::ClearAllListener() {
    _listeners.clear();
}

namespace EventDispatcherExtension {
void RegisterListener(Component&, EventID eventID, Callback callback) {
    EventDispatcher::Instance().RegisterListener(eventID, std::move(callback));
}
void PostEvent(Component&, EventID eventID, const void* param) {
    EventDispatcher::Instance().PostEvent(eventID, param);
}
void PostEvent(Component&, EventID eventID) {
    EventDispatcher::Instance().PostEvent(eventID, nullptr);
}
} // namespace EventDispatcherExtension

} // namespace gb::Observer
