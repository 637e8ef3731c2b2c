#pragma once
// What the main camera sees, as the drawing needs it: world units (y up) to
// output pixels (y down, origin top left).

#include "platform/core/Math.h"

namespace gb {

struct WorldView {
    Vec2 centre;                      // world point at the middle of the output
    float ppu = 72;                   // output pixels per world unit
    float width = 1280, height = 720; // output pixels

    constexpr Vec2 toScreen(Vec2 w) const {
        return {(w.x - centre.x) * ppu + width * 0.5f, height * 0.5f - (w.y - centre.y) * ppu};
    }
    constexpr Vec2 toWorld(Vec2 s) const {
        return {(s.x - width * 0.5f) / ppu + centre.x, (height * 0.5f - s.y) / ppu + centre.y};
    }
    // The visible world rectangle; x, y is its lower left corner.
    constexpr Rect worldRect() const {
        const float hw = width * 0.5f / ppu, hh = height * 0.5f / ppu;
        return {centre.x - hw, centre.y - hh, 2 * hw, 2 * hh};
    }
};

} // namespace gb
