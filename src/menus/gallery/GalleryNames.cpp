/*
 * Loads one language of the name table into a map per section, then answers lookups from it. Bad
 * parts of the table are reported and skipped while the rest still loads. A lookup that finds
 * nothing falls back to readableName(), so callers always get a string.
 */
#include "menus/gallery/GalleryNames.h"

#include "platform/core/Assets.h"

#include <cctype>
#include <iterator>
#include <nlohmann/json.hpp>
#include <vector>

namespace gb {
namespace {

// Same order as the Section enum: load() fills entries_ by position here, and find() reads it by
// the enum's value.
constexpr std::string_view kSections[] = {"characters", "animations", "groups", "sprites"};

} // namespace

GalleryNames GalleryNames::load(std::string_view file, std::string_view language,
                                std::vector<LoadProblem>& problems) {
    GalleryNames names;
    // An empty table is still usable, as every name then comes from the fallback.
    if (!AssetCatalog::hasCurrent()) return names;
    const std::string path(file);
    const nlohmann::json* table = AssetCatalog::current().json(path, problems);
    if (!table) return names;
    if (!table->is_object()) {
        problems.push_back({path, "", "the name table is not a JSON object"});
        return names;
    }
    const std::string lang(language);
    for (std::size_t s = 0; s < std::size(kSections); ++s) {
        const std::string section(kSections[s]);
        const auto it = table->find(section);
        if (it == table->end() || !it->is_object()) {
            problems.push_back({path, "/" + section, "missing: an object of names"});
            continue;
        }
        for (const auto& [key, entry] : it->items()) {
            // An entry that isn't an object takes end() too, so it is reported like one lacking
            // the language.
            const auto text = entry.is_object() ? entry.find(lang) : entry.end();
            if (text == entry.end() || !text->is_string() || text->get<std::string>().empty()) {
                problems.push_back({path, std::string("/").append(section).append("/").append(key),
                                    "no \"" + lang + "\" name"});
                continue;
            }
            names.entries_[s].emplace(key, text->get<std::string>());
        }
    }
    return names;
}

std::optional<std::string> GalleryNames::find(Section s, std::string_view key) const {
    const auto& m = entries_[static_cast<std::size_t>(s)];
    if (const auto it = m.find(std::string(key)); it != m.end()) return it->second;
    return std::nullopt;
}

std::string GalleryNames::name(Section s, std::string_view key) const {
    if (auto found = find(s, key)) return *found;
    return readableName(key);
}

std::string readableName(std::string_view assetName) {
    if (const auto slash = assetName.rfind('/'); slash != std::string_view::npos)
        assetName = assetName.substr(slash + 1);
    std::string out(assetName);
    for (char& c : out)
        if (c == '_') c = ' ';
    // The cast matters: toupper() is undefined for negative char values, which bytes outside ASCII
    // can have.
    if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

} // namespace gb
