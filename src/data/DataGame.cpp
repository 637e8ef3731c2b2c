#include "data/DataGame.h"

#include "data/GameContent.h"
#include "data/profile/FirstRunProfile.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "platform/host/DeviceLanguage.h"
#include "platform/prefs/PrefStore.h"

namespace gb {

DataGame* DataGame::ins = nullptr;

void DataGame::fields(Fields& f) {
    f("ThongBao", ThongBao);
}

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

void DataGame::CreateInfo() {
    createInfo(PrefStore::current());
}

GameObject* DataGame::showNotice(const std::string& english, const std::string& vietnamese, Vec3 at) {
    GameObject* notice = instantiate(ThongBao, at, nullptr);
    if (!notice) return nullptr;
    if (GameObject* label = notice->child(0))
        label->sendMessage("SetText", deviceLanguage() == "vi" ? vietnamese : english);
    return notice;
}

void DataGame::HienThongBao(const std::string& tb, const std::string& tbVNI) {
    if (GameObject* n = showNotice(tb, tbVNI, {0, 0, 0})) world().destroy(n, 1);
}

void DataGame::HienThongBaolose(const std::string& tb, const std::string& tbVN, Vec2 pos) {
    if (GameObject* n = showNotice(tb, tbVN, {pos, 0})) startRoutine(removeAfterRealSecond(ObjectRef(n)));
}

Routine DataGame::removeAfterRealSecond(ObjectRef notice) {
    co_await waitRealtime(1);
    if (GameObject* n = notice.get()) world().destroy(n);
}

void registerDataComponents() {
    ComponentRegistry::instance().add<DataGame>();
}

} // namespace gb
