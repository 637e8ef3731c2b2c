#pragma once
// Skeleton files (assets/skeletons/<name>.json) loaded once per asset root and
// shared by every character that uses them. Problems are logged with the
// file and the JSON path, once.

#include "platform/skeleton/SkeletonData.h"

#include <memory>
#include <string_view>

namespace gb {

// nullptr when there is no asset catalog, no such file, or the file is bad.
std::shared_ptr<const SkeletonData> sharedSkeleton(std::string_view name);
// Forgets every loaded skeleton (tests; a reload of the assets).
void clearSkeletonCache();

} // namespace gb
