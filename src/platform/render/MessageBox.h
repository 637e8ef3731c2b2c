#pragma once
// A modal error box for fatal errors in windowed runs (headless runs only
// print the line).

#include <string_view>

namespace gb {

// Shows the message in a system dialog; false if none could be shown.
bool showErrorMessageBox(std::string_view title, std::string_view message);

} // namespace gb
