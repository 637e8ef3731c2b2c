#pragma once
// The showcase and gallery component types, for scene files. Call once at
// start-up (after the interface and world-drawing types).

namespace gb {

void registerGalleryComponents();

} // namespace gb
