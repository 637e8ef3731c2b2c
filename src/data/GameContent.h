#pragma once
// The content tables of this run, loaded once at start-up and read by every scene.

#include "data/content/ContentTables.h"

namespace gb {

const content::ContentTables& gameContent();
void setGameContent(content::ContentTables tables);

} // namespace gb
