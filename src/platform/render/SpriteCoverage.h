#pragma once
// Which part of an image shows when drawn (internal to the render folder): measured once as a
// sprite is loaded, so a large one's clear margins are not drawn, a wholly opaque one is drawn
// without blending and what its opaque rows hide is not drawn.

#include "platform/core/Math.h"

#include <SDL.h>

namespace gb {

struct SpriteCoverage {
    // Outside this part of the image (0..1 across it, y down) every texel is clear, and so is
    // the texel next to it, so linear filtering inside the part never reaches a coloured one.
    Rect visible{0, 0, 1, 1};
    bool opaque = false; // every texel fully opaque
    // The longest run of rows (0..1 down the image, across its whole width) whose every texel is
    // fully opaque; empty when there is none. What is drawn behind it does not show through.
    Rect opaqueRows{0, 0, 0, 0};
};

// An ARGB8888 surface's coverage.
SpriteCoverage measureCoverage(const SDL_Surface& argb);

} // namespace gb
