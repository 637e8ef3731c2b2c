#pragma once
// The world's sorting layers, back to front. Every drawable names one; the
// list is kept here and nowhere else.

#include <array>
#include <string_view>

namespace gb {

inline constexpr std::array<std::string_view, 6> kSortingLayers = {
    "Background", // sky, far hills
    "Far",        // parallax scenery in front of the sky
    "Default",    // ground, props
    "Characters", // heroes, monsters, bosses, loot
    "Effects",    // skill effects, damage numbers
    "Foreground", // scenery in front of everything
};

// Index of a sorting layer, or -1 when there is no such name.
constexpr int sortingLayerIndex(std::string_view name) {
    for (std::size_t i = 0; i < kSortingLayers.size(); ++i)
        if (kSortingLayers[i] == name) return static_cast<int>(i);
    return -1;
}

inline constexpr int kDefaultSortingLayer = sortingLayerIndex("Default");

} // namespace gb
