#pragma once
// The interface module's component types, for scene files. Call once at
// start-up.

namespace gb {

void registerUiComponents();

} // namespace gb
