/*
 * Reads every texel's alpha once, row by row, to find the box around texels that are not clear and
 * the longest run of opaque rows, then gives both as fractions of the image size.
 */
#include "platform/render/SpriteCoverage.h"

#include <algorithm>
#include <cstddef>

namespace gb {

SpriteCoverage measureCoverage(const SDL_Surface& argb) {
    SpriteCoverage c;
    const int w = argb.w, h = argb.h;
    // An image without texels keeps the defaults: all visible, not opaque.
    if (w <= 0 || h <= 0) return c;
    // The box starts inside out, so right is still -1 after the scan if every texel was clear.
    int left = w, right = -1, top = h, bottom = -1;
    bool opaque = true;
    int runStart = 0, bestStart = 0, bestLength = 0;
    for (int y = 0; y < h; ++y) {
        bool rowOpaque = true;
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb.pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * argb.pitch);
        for (int x = 0; x < w; ++x) {
            const Uint32 a = row[x] >> 24;
            if (a != 255) rowOpaque = false;
            if (a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
        opaque = opaque && rowOpaque;
        if (!rowOpaque) {
            // A row that is not opaque moves the start of the next run below it. If rows 2 to 5 of
            // 8 are opaque, the run starts at 0.25 and is 0.5 high.
            runStart = y + 1;
        } else if (y + 1 - runStart > bestLength) {
            bestStart = runStart;
            bestLength = y + 1 - runStart;
        }
    }
    c.opaque = opaque;
    if (bestLength > 0) {
        c.opaqueRows = Rect{0, static_cast<float>(bestStart) / static_cast<float>(h), 1,
                            static_cast<float>(bestLength) / static_cast<float>(h)};
    }
    if (right < 0) {
        c.visible = Rect{0, 0, 0, 0}; // nothing shows
        return c;
    }
    // One clear texel kept around what shows, for the filter's reach.
    left = std::max(0, left - 1);
    top = std::max(0, top - 1);
    right = std::min(w - 1, right + 1);
    bottom = std::min(h - 1, bottom + 1);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // Columns 3 to 6 of 10 widen to 2 to 7, giving x = 0.2 and a width of 0.6.
    c.visible = Rect{static_cast<float>(left) / fw, static_cast<float>(top) / fh,
                     static_cast<float>(right + 1 - left) / fw, static_cast<float>(bottom + 1 - top) / fh};
    return c;
}

} // namespace gb
