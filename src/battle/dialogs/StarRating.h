#pragma once
// The stars a win earns for the health the hero kept: more than 60 % of the
// battle's maximum three, more than 30 % two, else one.

namespace gb {

int starsFor(int hp, int health);

} // namespace gb
