#pragma once
// Sprite sizes read from the rasterised PNGs, for attachments that give no
// width and height.

#include "platform/core/Math.h"
#include "platform/skeleton/SkeletonData.h"

#include <filesystem>
#include <optional>

namespace gb {

// Width and height in pixels from a PNG file's header; nullopt when the
// file is missing or is not a PNG.
std::optional<Vec2> pngPixelSize(const std::filesystem::path& file);

// Looks sprites up as ASSETS_DIR/art/<sprite>.png.
SpriteSizeFn pngSpriteSizes(std::filesystem::path assetsDir);

} // namespace gb
