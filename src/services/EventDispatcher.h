#pragma once
// A small publish-subscribe bus inside a scene: monsters register a healing
// callback and the healing flier posts the event, without knowing each other.

#include "platform/core/Component.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace gb::Observer {

enum class EventID : int { OnHealing = 0 };

// A callback is known by the component it belongs to and the operation it
// calls, so one made again for the same pair removes the first.
struct Callback {
    HandleId owner{};
    std::string operation;
    std::function<void(const void* param)> call;
    bool operator==(const Callback& o) const { return owner == o.owner && operation == o.operation; }
};

class EventDispatcher : public Component {
    GB_COMPONENT(EventDispatcher)
public:
    static EventDispatcher* s_instance;

    // The live dispatcher; creates "Singleton - EventDispatcher" if there is none.
    static EventDispatcher& Instance();
    static bool HasInstance();

    void RegisterListener(EventID eventID, Callback callback);
    void PostEvent(EventID eventID, const void* param = nullptr);
    void RemoveListener(EventID eventID, const Callback& callback);
    void ClearAllListener();

    void awake() override;
    void onDestroy() override;

    const std::map<EventID, std::vector<Callback>>& listeners() const { return _listeners; }

private:
    std::map<EventID, std::vector<Callback>> _listeners;
    std::vector<Callback> snapshot_; // kept between posts (a post made inside one starts its own)
};

namespace EventDispatcherExtension {
void RegisterListener(Component& listener, EventID eventID, Callback callback);
void PostEvent(Component& listener, EventID eventID, const void* param);
void PostEvent(Component& sender, EventID eventID);
} // namespace EventDispatcherExtension

} // namespace gb::Observer
