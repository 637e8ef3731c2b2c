#pragma once
// Registers the monster component types and the small effect helpers their
// templates use with the component registry.

namespace gb {

void registerEnemyComponents();

} // namespace gb
