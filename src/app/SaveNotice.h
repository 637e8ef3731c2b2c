#pragma once
// The player is told when the saved progress could not be used as found: a banner over the top of
// whatever scene the game starts in, from its first frame, for a few seconds of real time. It
// takes no pointer, so it never stands in the way of a button.

#include "platform/core/Component.h"
#include "platform/prefs/PrefStore.h"

namespace gb {

class World;

// What opening the saved progress found.
enum class SaveProblem { none, damaged, strayLog };
SaveProblem saveProblemOf(const PrefStore::OpenResult& opened);

// The banner's own behaviour: it goes away `seconds` of real time after it first shows.
class SaveNotice : public Component {
    GB_COMPONENT(SaveNotice)
public:
    float seconds = 8;

    void fields(Fields& f) override;
    void start() override;

private:
    Routine removeLater();
};

void registerSaveNotice();
// Spawns the banner (the template "SaveNotice") in the player's language over the scene that has
// just loaded; nothing for SaveProblem::none.
void showSaveNotice(SaveProblem problem);

} // namespace gb
