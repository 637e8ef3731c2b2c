#pragma once
// One problem found while loading data (content tables, scenes, templates,
// skeletons, physics settings), printed as "FILE: PATH: message".

#include <span>
#include <string>

namespace gb {

struct LoadProblem {
    std::string file;     // relative to the assets root, e.g. "content/levels.json"
    std::string path;     // JSON pointer such as "/data/3/waves/1"; "" for the whole file
    std::string message;  // what is wrong, without "warning: "
    bool warning = false; // reported, but the game can run with it

    // "FILE: PATH: message"; the whole file is the path "/", and a warning
    // reads "FILE: PATH: warning: message".
    std::string format() const;
};

bool hasErrors(std::span<const LoadProblem> problems);

// A number as a message shows it: "0.01", "1e+30".
std::string formatNumber(double value);

} // namespace gb
