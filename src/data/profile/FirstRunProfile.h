#pragma once

// The profile a device starts with: gold, both heroes at level 1 with their base stats, weapon 0,
// the first two skill rows, empty diamond counts and level 0 open.

namespace gb {

class PrefStore;

// Writes the whole first-run profile, in one transaction, unless "levelhero0" already exists.
// diamondKinds is the number of entries of the diamond table.
void writeFirstRunProfileIfMissing(PrefStore& store, int diamondKinds);

// The base stats of both heroes: "str", "def", "hp" and "mp" of hero 0, then of hero 1.
void createInfo(PrefStore& store);

} // namespace gb
