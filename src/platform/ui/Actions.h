#pragma once
// An action list as scenes write it: entries run in order, each sending a
// named message (with an optional number or text) to a target object:
//
//   "onClick": [{"target": "GameManager", "message": "PauseGame"},
//               {"target": "/SoundAndMusic", "message": "PlaySound", "argument": 0}]
//
// The target is a path resolved when the file loads. An action reaches the
// target's components even while the target is hidden, as a direct call
// would.

#include "platform/core/Fields.h"
#include "platform/core/Message.h"
#include "platform/core/ObjectRef.h"

#include <string>
#include <vector>

namespace gb {

struct UiAction {
    ObjectRef target;
    std::string message;
    MessageArg argument;
};

void actionFields(Fields& f, UiAction& a);
// Reads or dumps an action list field.
inline void actionListField(Fields& f, std::string_view name, std::vector<UiAction>& list) {
    f.records(name, list, [](Fields& r, UiAction& a) { actionFields(r, a); });
}

// Runs one action: every live component of the target that answers the
// message hears it. `fallback` is passed when the action has no argument of
// its own (a slider passes its value). Returns whether anybody answered.
bool invokeAction(const UiAction& a, const MessageArg& fallback = {});
void invokeActions(const std::vector<UiAction>& list, const MessageArg& fallback = {});

} // namespace gb
