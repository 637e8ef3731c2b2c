/*
 * Gets a sprite's size from the first 24 bytes of its PNG, without decoding pixels. The function
 * that pngSpriteSizes returns keeps its own directory and reopens the file on each call, so
 * repeated lookups repeat the read.
 */
#include "platform/skeleton/SpriteSize.h"

#include <array>
#include <cstring>
#include <fstream>
#include <string>

namespace gb {

std::optional<Vec2> pngPixelSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Signature (8 bytes), then the IHDR chunk: length, "IHDR", width, height.
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(head.data(), kSignature, 8) != 0 || std::memcmp(head.data() + 12, "IHDR", 4) != 0)
        return std::nullopt;
    // PNG stores numbers high byte first, so bytes 0, 0, 1, 44 read as 1 * 256 + 44 = 300.
    auto be32 = [&](int at) {
        return (std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) |
               (std::uint32_t{head[at + 2]} << 8) | std::uint32_t{head[at + 3]};
    };
    const std::uint32_t w = be32(16), h = be32(20);
    if (w == 0 || h == 0) return std::nullopt;
    return Vec2{static_cast<float>(w), static_cast<float>(h)};
}

SpriteSizeFn pngSpriteSizes(std::filesystem::path assetsDir) {
    return [dir = std::move(assetsDir)](std::string_view sprite) {
        return pngPixelSize(dir / "art" / (std::string(sprite) + ".png"));
    };
}

} // namespace gb
