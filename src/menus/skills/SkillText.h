#pragma once
// A skill's description at a row level L: "&" becomes its percent (base + 3 L)
// and "%", "#" its damage (base + 10 L) and a space, "*" its cooldown
// (base - L) and "s".

#include "data/content/ContentTables.h"

#include <string>

namespace gb::menu {

std::string describeSkill(const content::AmountSkill& skill, int level, bool vietnamese);

} // namespace gb::menu
