#pragma once
// A problem found while loading or checking content, printed as "FILE: PATH: message".

#include <span>
#include <string>

namespace gb::content {

struct ContentProblem {
    std::string file;    // relative to the assets root, e.g. "content/levels.json"
    std::string path;    // JSON pointer, e.g. "/data/3/waves/0/monster"; empty for the whole file
    std::string message; // a warning's message starts with "warning: "
    bool warning = false;
};

// "FILE: PATH: message", or "FILE: message" when the problem concerns the whole file.
std::string formatProblem(const ContentProblem& problem);

bool hasErrors(std::span<const ContentProblem> problems);

} // namespace gb::content
