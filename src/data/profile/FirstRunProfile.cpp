#include "data/profile/FirstRunProfile.h"

#include "platform/prefs/PrefStore.h"

#include <string>

namespace gb {

void createInfo(PrefStore& store) {
    store.setInt("str0", 80);
    store.setInt("def0", 15);
    store.setInt("hp0", 1000);
    store.setInt("mp0", 300);
    store.setInt("str1", 100);
    store.setInt("def1", 10);
    store.setInt("hp1", 1300);
    store.setInt("mp1", 300);
}

void writeFirstRunProfileIfMissing(PrefStore& store, int diamondKinds) {
    if (store.hasKey("levelhero0")) return;
    PrefStore::Batch batch = store.batch();

    store.setInt("coin", 500);
    store.setInt("levelhero0", 1);
    store.setInt("levelhero1", 1);
    store.setInt("equipwphero0", 0);
    store.setInt("equipwphero1", 0);

    // Each hero owns weapon 0 at weapon level 1.
    store.setInt("char0unlockwp0", 1);
    store.setInt("char1unlockwp0", 1);

    // Each hero starts with skill 0 in row 0 and skill 1 in row 1, both at skill level 1.
    for (const char* hero : {"0", "1"}) {
        const std::string h = hero;
        store.setInt("char" + h + "skill0", 0);
        store.setInt("char" + h + "skill1", 1);
        store.setInt("levelchar" + h + "skill0", 1);
        store.setInt("levelchar" + h + "skill1", 1);
    }

    createInfo(store);

    for (const char* key : {"lvstr0", "lvdef0", "lvhp0", "lvmp0", "lvstr1", "lvdef1", "lvhp1", "lvmp1"}) {
        store.setInt(key, 1);
    }

    store.setInt("inventory0", 16);
    store.setInt("currentinventory0", 1);
    store.setInt("inventory1", 16);
    store.setInt("currentinventory1", 1);

    for (int d = 0; d < diamondKinds; ++d) {
        const std::string kind = std::to_string(d);
        store.setInt("sldiamond0" + kind, 0);
        store.setInt("sldiamond1" + kind, 0);
    }

    store.setInt("exp0", 0);
    store.setInt("expmax0", 100);
    store.setInt("exp1", 0);
    store.setInt("expmax1", 100);

    store.setInt("levelopen0", 0);
    store.setInt("levelopen1", 0);
}

} // namespace gb
