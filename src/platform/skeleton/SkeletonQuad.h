#pragma once
// One sprite of a posed skeleton, ready to draw.

#include "platform/core/Math.h"

#include <array>
#include <string_view>

namespace gb {

struct SkeletonQuad {
    std::string_view sprite; // path under art/ without extension; lives as long as the SkeletonData
    int attachment = -1;     // index of the attachment shown, for looking its sprite up once
    // World-space corners of the image: top-left, top-right, bottom-right,
    // bottom-left (texture coordinates (0,0), (1,0), (1,1), (0,1)).
    std::array<Vec2, 4> corners{};
    Color color; // whole-skeleton tint × slot colour, straight alpha
};

} // namespace gb
