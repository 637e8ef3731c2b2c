#pragma once

// The profile a device starts with: gold, both heroes at level 1 with their base stats, weapon 0,
// the first two skill rows, empty diamond counts and level 0 open. The values come from the key
// table (ProfileKeys.h); the order of the writes is the one the profile has always had.

namespace gb {

class PrefStore;

// True once the first-run profile has been written ("levelhero0" exists).
bool firstRunProfilePresent(const PrefStore& store);

// Writes the whole first-run profile, in one transaction, unless it is present.
// diamondKinds is the number of entries of the diamond table.
void writeFirstRunProfileIfMissing(PrefStore& store, int diamondKinds);

// The base stats of both heroes: "str", "def", "hp" and "mp" of hero 0, then of hero 1.
void createInfo(PrefStore& store);

} // namespace gb
