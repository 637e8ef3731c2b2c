/*
 * Scans the asset tree's skeleton and art folders and cuts name lists into pages. Both scans pass
 * an error code instead of throwing, so a missing folder simply gives an empty list. Results are
 * sorted because directory order is unspecified.
 */
#include "menus/gallery/ArtCatalog.h"

#include <algorithm>

namespace gb {

namespace fs = std::filesystem;

std::vector<std::string> listSkeletons(const fs::path& assetsRoot, const std::vector<std::string>& first) {
    std::vector<std::string> found;
    std::error_code ec;
    for (fs::directory_iterator it(assetsRoot / "skeletons", ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().extension() == ".json")
            found.push_back(it->path().stem().string());
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> out;
    // Listed names that don't exist on disk, or that repeat, are skipped: found a, b, c with first
    // c, x, c gives c, a, b.
    for (const std::string& n : first) {
        if (std::find(found.begin(), found.end(), n) != found.end() &&
            std::find(out.begin(), out.end(), n) == out.end())
            out.push_back(n);
    }
    for (const std::string& n : found)
        if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
    return out;
}

std::vector<std::string> listSprites(const fs::path& assetsRoot, std::string_view folder) {
    const fs::path art = assetsRoot / "art";
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(art / std::string(folder), ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".png") continue;
        // generic_string() keeps forward slashes on every platform, as sprite names need.
        std::string name = it->path().lexically_relative(art).replace_extension().generic_string();
        out.push_back(std::move(name));
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::vector<std::string>> paginate(const std::vector<std::string>& items, int perPage) {
    // At least 1, or the loop below would never advance. Seven items at 3 per page give 3, 3 and
    // 1.
    const std::size_t n = static_cast<std::size_t>(std::max(1, perPage));
    std::vector<std::vector<std::string>> pages;
    for (std::size_t i = 0; i < items.size(); i += n) {
        pages.emplace_back(items.begin() + static_cast<std::ptrdiff_t>(i),
                           items.begin() + static_cast<std::ptrdiff_t>(std::min(items.size(), i + n)));
    }
    return pages;
}

} // namespace gb
