/*
 * Formats a content problem as one line of text and tells whether a list holds a real error or
 * only warnings.
 */
#include "data/content/ContentProblem.h"

#include <algorithm>

namespace gb::content {

std::string formatProblem(const ContentProblem& problem) {
    std::string out = problem.file;
    out += ": ";
    if (!problem.path.empty()) {
        out += problem.path;
        out += ": ";
    }
    out += problem.message;
    return out;
}

// Stops at the first problem that isn't a warning. An empty list, or one with warnings only, gives
// false.
bool hasErrors(std::span<const ContentProblem> problems) {
    return std::any_of(problems.begin(), problems.end(), [](const ContentProblem& p) { return !p.warning; });
}

} // namespace gb::content
