#pragma once
// Registers the hero components (Spartan, DarkNight, EffectMotion, CamFollow) by name
// for templates and scenes. Call once at start-up.

namespace gb {

void registerHeroComponents();

} // namespace gb
