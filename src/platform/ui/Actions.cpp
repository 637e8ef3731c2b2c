#include "platform/ui/Actions.h"

#include "platform/core/GameObject.h"

namespace gb {

void actionFields(Fields& f, UiAction& a) {
    f("target", a.target)("message", a.message)("argument", a.argument);
}

bool invokeAction(const UiAction& a, const MessageArg& fallback) {
    GameObject* o = a.target.get();
    if (!o || o->pendingDestroy()) return false;
    const MessageArg& arg = std::holds_alternative<std::monostate>(a.argument) ? fallback : a.argument;
    bool any = false;
    // Indexing: a handler may add components to the target.
    for (std::size_t i = 0; i < o->components().size(); ++i) {
        Component* c = o->components()[i].get();
        if (!c->destroyed()) any |= c->receiveMessage(a.message, arg);
    }
    return any;
}

void invokeActions(const std::vector<UiAction>& list, const MessageArg& fallback) {
    // An action may change the list it runs from: each runs from a copy.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const UiAction a = list[i]; // NOLINT(performance-unnecessary-copy-initialization): see above
        invokeAction(a, fallback);
    }
}

} // namespace gb
