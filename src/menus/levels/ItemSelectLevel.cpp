/*
 * Sets up one level button from the saved progress and passes its click on. The stars are filled
 * in by start, while the lock, connector and ring wait for the CheckLevel message that
 * DialogSelectLevel::Load sends. OnClick relies on checkUnlock, which CheckLevel sets.
 */
#include "menus/levels/ItemSelectLevel.h"

#include "data/profile/Profile.h"
#include "menus/MenuWidgets.h"
#include "menus/levels/DialogSelectLevel.h"
#include "platform/core/Fields.h"
#include "platform/core/SceneLoader.h"
#include "platform/prefs/PrefStore.h"

namespace gb {

ItemSelectLevel::ItemSelectLevel() {
    onMessage("CheckLevel", [this] { CheckLevel(); });
    onMessage("OnClick", [this] { OnClick(); });
}

void ItemSelectLevel::fields(Fields& f) {
    f("level", level)("checkUnlock", checkUnlock)("vong", vong)("line", line);
}

void ItemSelectLevel::CheckLevel() {
    const PrefStore& store = PrefStore::current();
    const int o = profile::levelOpen(store, profile::selectedHero(store));
    if (level > o) return; // stays locked as the scene has it
    if (GameObject* lock = gameObject().child(1)) lock->setActive(false);
    checkUnlock = true;
    // The first level of each map page has no connector.
    if (level % 7 != 0 || level >= 35) menu::setActive(line, true);
    if (level == o) {
        // The ring becomes a child of this button, so the local position of zero below centres it
        // on the button's origin.
        if (GameObject* ring = instantiate(vong, gameObject().position(), &gameObject())) {
            ring->setLocalPosition({0, 0, 0});
            ring->setLocalScale({0.6f, 0.6f, 1});
        }
    }
}

void ItemSelectLevel::start() {
    const PrefStore& store = PrefStore::current();
    const int h = profile::selectedHero(store);
    // A level not yet won keeps its star places as the scene has them.
    if (!profile::levelWon(store, h, level)) return;
    const int rating = profile::stars(store, h, level);
    for (std::size_t k = 0; k < 3; ++k) {
        if (GameObject* place = gameObject().child(2 + k)) {
            place->setActive(true);
            // A rating of 2 lights the stars for k = 0 and 1 and leaves the third place empty.
            if (GameObject* star = place->child(0)) star->setActive(static_cast<int>(k) < rating);
        }
    }
}

void ItemSelectLevel::OnClick() {
    if (checkUnlock) {
        if (DialogSelectLevel::ins) DialogSelectLevel::ins->OpenDialogPlay(level);
    } else {
        menu::notice("Not unlock!", "Chưa mở khóa!");
    }
}

} // namespace gb
