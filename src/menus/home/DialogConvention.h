#pragma once
// How the weapon, upgrade, skill and inventory dialogs open and close. Opening:
// the button sound, backdrop and body on, the body grows to full size in half a
// second, the chain rises and the corner buttons hide. Closing: the sound, the
// backdrop off at once, the body shrinks away in 0.3 s and then hides, the
// chain drops back and the corner buttons return.

#include "platform/core/ObjectRef.h"

#include <functional>

namespace gb::menu {

// `beforeCorners` runs after the chain moves and before the corner buttons hide.
void openDialog(const ObjectRef& panel, const ObjectRef& dialog,
                const std::function<void()>& beforeCorners = {});
void closeDialog(const ObjectRef& panel, const ObjectRef& dialog);

} // namespace gb::menu
