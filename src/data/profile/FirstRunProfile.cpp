/*
 * Fills a store that has no profile yet with the starting one and leaves an existing profile
 * alone. Each write goes through put, which asks the key table for the value, so no starting
 * number stands in this code. The marker is hero 0's level key. It is written in the same batch as
 * the rest, so finding it means the rest was stored with it.
 */
#include "data/profile/FirstRunProfile.h"

#include "data/profile/ProfileKeys.h"

#include <initializer_list>

namespace gb {
namespace {

using profile::Key;

// Writes a key's first-run value from the table.
void put(PrefStore& store, Key key, int hero = 0, int index = 0) {
    if (const auto value = profile::spec(key).firstRun(hero, index))
        profile::writeInt(store, key, hero, index, *value);
}

// Every index of a key that has a first-run value: 0, 1, ... up to the first one without.
void putEachIndex(PrefStore& store, Key key, int hero) {
    // The first-run function has to return no value at some index, or this loop would not end. The
    // weapon key gives 1 at index 0 and nothing at index 1, so one key is written.
    for (int i = 0; profile::spec(key).firstRun(hero, i); ++i)
        put(store, key, hero, i);
}

void forEachHero(const auto& write) {
    for (int h = 0; h < profile::kHeroCount; ++h)
        write(h);
}

} // namespace

bool firstRunProfilePresent(const PrefStore& store) {
    return profile::exists(store, Key::levelhero, 0);
}

void createInfo(PrefStore& store) {
    forEachHero([&](int h) {
        for (Key k : {Key::str, Key::def, Key::hp, Key::mp})
            put(store, k, h);
    });
}

void writeFirstRunProfileIfMissing(PrefStore& store, int diamondKinds) {
    if (firstRunProfilePresent(store)) return;
    PrefStore::Batch batch = store.batch();

    put(store, Key::coin);
    forEachHero([&](int h) { put(store, Key::levelhero, h); });
    forEachHero([&](int h) { put(store, Key::equipwphero, h); });
    forEachHero([&](int h) { putEachIndex(store, Key::unlockwp, h); });
    forEachHero([&](int h) {
        putEachIndex(store, Key::skill, h);
        putEachIndex(store, Key::levelcharskill, h);
    });
    createInfo(store);
    forEachHero([&](int h) {
        for (Key k : {Key::lvstr, Key::lvdef, Key::lvhp, Key::lvmp})
            put(store, k, h);
    });
    forEachHero([&](int h) {
        put(store, Key::inventory, h);
        put(store, Key::currentinventory, h);
    });
    // Diamond keys have a first-run value at any index, so putEachIndex would not stop here and
    // the caller's count sets the end.
    for (int d = 0; d < diamondKinds; ++d)
        forEachHero([&](int h) { put(store, Key::sldiamond, h, d); });
    forEachHero([&](int h) {
        put(store, Key::exp, h);
        put(store, Key::expmax, h);
    });
    forEachHero([&](int h) { put(store, Key::levelopen, h); });
}

} // namespace gb
