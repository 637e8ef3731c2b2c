/*
 * Handles the choice between two heroes and the step to the next scene. SelectHero saves the
 * choice and redraws the whole screen from its id, and start calls it too, so the screen's first
 * state comes from the same path as a click. ClickPlay passes nothing on: the choice is already in
 * the preferences.
 */
#include "menus/select/SelectCharacter.h"

#include "data/profile/Profile.h"
#include "menus/MenuWidgets.h"
#include "platform/core/Fields.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "services/SoundAndMusic.h"

namespace gb {

SelectCharacter::SelectCharacter() {
    onMessage("SelectHero", [this](const MessageArg& a) { SelectHero(argInt(a)); });
    onMessage("ClickPlay", [this] { ClickPlay(); });
}

void SelectCharacter::fields(Fields& f) {
    f("spartan", spartan)("darkNight", darkNight)("btnPlay", btnPlay)("txtNameHero", txtNameHero)("txtLevel",
                                                                                                  txtLevel);
    f("spatha1", spatha1)("spatha2", spatha2)("darknight1", darknight1)("darkknight2", darkknight2)("Loading",
                                                                                                    Loading);
}

void SelectCharacter::start() {
    if (SoundAndMusic::ins) SoundAndMusic::ins->SelectBG(0);
    SelectHero(1);
}

void SelectCharacter::SelectHero(int id) {
    menu::clickSound();
    PrefStore& store = PrefStore::current();
    profile::selectHero(store, id);
    // The play button is enabled here, once a hero has been saved.
    menu::setInteractable(btnPlay, true);
    menu::setActive(txtLevel, true);
    menu::setText(txtLevel, "Level " + std::to_string(profile::heroLevel(store, id)));
    // Id 0 shows the Spartan set; any other id shows the Warrior set, so exactly one of the two
    // groups is visible.
    const bool first = id == 0;
    for (const ObjectRef* o : {&spartan, &spatha1, &spatha2})
        menu::setActive(*o, first);
    for (const ObjectRef* o : {&darkNight, &darknight1, &darkknight2})
        menu::setActive(*o, !first);
    menu::setActive(txtNameHero, true);
    menu::setText(txtNameHero, first ? "Spartan" : "Warrior");
}

void SelectCharacter::ClickPlay() {
    if (world().sceneLoadPending()) return; // a second press while the home screen loads
    menu::clickSound();
    // Switched on before the load is requested, so it covers the wait.
    menu::setActive(Loading, true);
    world().loadScene("1", true);
}

} // namespace gb
