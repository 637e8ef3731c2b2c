#pragma once
// The gallery's names for what it shows, in one language: characters (by
// skeleton), their animations, the sprite groups (by the title the scene
// gives them) and the sprites, read from a table in the asset tree
// (content/gallery_names.json, {"section": {"key": {"en": ..., "vi": ...}}}).
// A name the table lacks is made readable from the asset's own name, so new
// art still shows something sensible until it is named.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace gb {

struct LoadProblem;

class GalleryNames {
public:
    enum class Section { Characters, Animations, Groups, Sprites };

    GalleryNames() = default;
    // The table in `file` (a path under the asset root) in `language` ("en"
    // or "vi"). Problems are appended with file and JSON path.
    static GalleryNames load(std::string_view file, std::string_view language,
                             std::vector<LoadProblem>& problems);

    std::string character(std::string_view skeleton) const { return name(Section::Characters, skeleton); }
    std::string animation(std::string_view anim) const { return name(Section::Animations, anim); }
    std::string group(std::string_view title) const { return name(Section::Groups, title); }
    std::string sprite(std::string_view spriteName) const { return name(Section::Sprites, spriteName); }

    // The table's entry, if it has one.
    std::optional<std::string> find(Section s, std::string_view key) const;

private:
    std::string name(Section s, std::string_view key) const;
    std::unordered_map<std::string, std::string> entries_[4];
};

// "maps/volcano/platform_small" -> "Platform small".
std::string readableName(std::string_view assetName);

} // namespace gb
