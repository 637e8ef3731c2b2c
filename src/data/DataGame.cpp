#include "data/DataGame.h"

#include "data/GameContent.h"
#include "data/profile/FirstRunProfile.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"

namespace gb {

DataGame* DataGame::ins = nullptr;

void DataGame::fields(Fields& f) { f("ThongBao", ThongBao); }

void DataGame::awake() {
    const auto& c = gameContent();
    dataWeapon = &c.dataWeapon;
    dataSkill = &c.dataSkill;
    dataDiamond = &c.dataDiamond;
    dataLevel = &c.dataLevel;
    if (ins && ins != this && !ins->destroyed()) {
        world().destroy(&gameObject());
    } else {
        ins = this;
    }
    // The first-run check runs after registration in both cases.
    writeFirstRunProfileIfMissing(PrefStore::current(), static_cast<int>(dataDiamond->slDiamond.size()));
}

void DataGame::onDestroy() {
    if (ins == this) ins = nullptr;
}

void DataGame::CreateInfo() { createInfo(PrefStore::current()); }

void registerDataComponents() { ComponentRegistry::instance().add<DataGame>(); }

} // namespace gb
