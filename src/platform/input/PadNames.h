#pragma once
// Game-controller buttons and axes by the names SDL gives them: buttons a, b,
// x, y, back, guide, start, leftstick, rightstick, leftshoulder,
// rightshoulder, dpup, dpdown, dpleft, dpright, misc1, paddle1..4, touchpad;
// axes leftx, lefty, rightx, righty, lefttrigger, righttrigger (also written
// triggerleft, triggerright). Case does not matter.

#include <string_view>

namespace gb {

// SDL's index of the button or axis, or -1 for a name it does not know.
int padButtonIndex(std::string_view name);
int padAxisIndex(std::string_view name);
bool isTriggerAxis(int axis);

} // namespace gb
