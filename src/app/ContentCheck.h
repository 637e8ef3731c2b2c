#pragma once
// --validate-content: the content tables, every template and every scene.

#include "platform/core/Assets.h"

#include <filesystem>
#include <vector>

namespace gb {

// Appends every problem found under the asset root.
void validateAllContent(const std::filesystem::path& assetsRoot, std::vector<LoadProblem>& problems);

} // namespace gb
