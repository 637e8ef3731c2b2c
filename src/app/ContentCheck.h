#pragma once
// Checking the content: the tables as the game starts, and everything under
// --validate-content.

#include "data/content/ContentTables.h"
#include "platform/core/LoadProblem.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace gb {

// The four tables, read and checked against the shape the game indexes.
// nullopt when any problem is an error; warnings (a template not made yet)
// are appended but let the game run.
std::optional<content::ContentTables> loadCheckedContent(const std::filesystem::path& assetsRoot,
                                                         std::vector<LoadProblem>& problems);

// Appends every problem found under the asset root: the tables, every
// skeleton, template and scene, the animations each template's components
// play, collider sizes and template cycles. Each problem once.
void validateAllContent(const std::filesystem::path& assetsRoot, std::vector<LoadProblem>& problems);

// --validate-content: prints each problem as "FILE: PATH: message" and
// returns the exit code.
int runContentValidation(const std::filesystem::path& assetsRoot);

} // namespace gb
