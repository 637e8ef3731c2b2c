#pragma once
// How many output pixels a run of triangles covers, each triangle clipped to the output (internal
// to the render folder: the batch counts it while fill accounting is on).

#include <SDL.h>
#include <span>

namespace gb {

double coveredPixels(std::span<const SDL_Vertex> vertices, std::span<const int> indices, float width,
                     float height);

} // namespace gb
