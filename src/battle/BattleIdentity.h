#pragma once
// Who fights the battle and on which level, as the battle's parts need it.

#include "data/content/ContentTables.h"
#include "platform/core/ObjectRef.h"

namespace gb {

struct BattleIdentity {
    int idNV = 0;     // hero h
    ObjectRef Player; // the spawned hero

    // The level index L being played: the saved "level", read when asked.
    static int level();
    // The record of the level being played; nullptr for a level past the table.
    static const content::Level* levelRecord();
};

} // namespace gb
