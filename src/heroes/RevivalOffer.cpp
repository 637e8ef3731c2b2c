#include "heroes/RevivalOffer.h"

namespace gb {

// The offer to continue comes with the battle's end-of-battle dialogs; until
// they exist a dead hero simply stays down.
void ShowVideoRivival(GameManager&) {}

} // namespace gb
