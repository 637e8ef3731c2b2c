#pragma once
// Which part of an image shows when drawn (internal to the render folder): measured once as a
// large sprite is loaded, so its clear margins are not drawn and a wholly opaque image is drawn
// without blending.

#include "platform/core/Math.h"

#include <SDL.h>

namespace gb {

struct SpriteCoverage {
    // Outside this part of the image (0..1 across it, y down) every texel is clear, and so is
    // the texel next to it, so linear filtering inside the part never reaches a coloured one.
    Rect visible{0, 0, 1, 1};
    bool opaque = false; // every texel fully opaque
};

// An ARGB8888 surface's coverage.
SpriteCoverage measureCoverage(const SDL_Surface& argb);

} // namespace gb
