#pragma once
// The on-screen controls' component types, for scene files. Call once at
// start-up (after registerUiComponents()).

namespace gb {

void registerControlComponents();

} // namespace gb
