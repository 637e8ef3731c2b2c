#pragma once
// The --dump-prefs file: every saved key and value as one JSON object.

#include <string>

namespace gb {

class PrefStore;

// Indented JSON text. A saved string that is not valid UTF-8 (a save written by some other
// means) comes out with U+FFFD in place of its bad bytes instead of stopping the dump.
std::string prefsDumpText(const PrefStore& store);

} // namespace gb
