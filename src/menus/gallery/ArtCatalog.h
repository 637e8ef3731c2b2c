#pragma once
// What art an asset tree holds, for the gallery: skeleton names and sprite
// names, found on disk so that new art shows up without a list to keep.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace gb {

// Names of assets/skeletons/*.json without the extension, sorted; `first`
// names come first (in their order) when they exist.
std::vector<std::string> listSkeletons(const std::filesystem::path& assetsRoot,
                                       const std::vector<std::string>& first = {});

// Sprite names ("effects/hit_spark") of every art/<folder>/**.png, sorted.
std::vector<std::string> listSprites(const std::filesystem::path& assetsRoot, std::string_view folder);

// Splits `items` into pages of at most `perPage` (at least one per page).
std::vector<std::vector<std::string>> paginate(const std::vector<std::string>& items, int perPage);

} // namespace gb
