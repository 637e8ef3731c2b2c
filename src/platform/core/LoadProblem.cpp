/*
 * Turns load problems into printable text and tells whether a list holds more than warnings.
 */
#include "platform/core/LoadProblem.h"

#include <algorithm>
#include <sstream>

namespace gb {

std::string LoadProblem::format() const {
    std::string s = file + ": " + (path.empty() ? "/" : path) + ": ";
    if (warning) s += "warning: ";
    return s + message;
}

bool hasErrors(std::span<const LoadProblem> problems) {
    return std::any_of(problems.begin(), problems.end(), [](const LoadProblem& p) { return !p.warning; });
}

// Default stream precision keeps six significant digits, so 0.1f widened to double prints as 0.1.
std::string formatNumber(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

} // namespace gb
