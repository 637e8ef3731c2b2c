/*
 * Gives each scene its access to the shared content tables and to the saved profile. When a
 * component wakes it points its four table pointers into the global content, claims the static ins
 * slot or destroys its own object, and then makes sure a first-run profile exists. The Tang
 * methods pass changes on to the profile functions with the current store, and a level-up also
 * goes to the registered listener. Notices are spawned from one template and removed after a
 * second.
 */
#include "data/DataGame.h"

#include "data/GameContent.h"
#include "data/profile/FirstRunProfile.h"
#include "data/profile/Profile.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "platform/host/DeviceLanguage.h"
#include "platform/prefs/PrefStore.h"

namespace gb {

DataGame* DataGame::ins = nullptr;
LevelUpListener* DataGame::levelUpListener_ = nullptr;

void DataGame::fields(Fields& f) {
    f("ThongBao", ThongBao);
}

void DataGame::awake() {
    const auto& c = gameContent();
    dataWeapon = &c.dataWeapon;
    dataSkill = &c.dataSkill;
    dataDiamond = &c.dataDiamond;
    dataLevel = &c.dataLevel;
    // The first live instance keeps the slot; a later one destroys its own object instead. An ins
    // that is already marked destroyed doesn't count, so a new scene's instance can replace it.
    if (ins && ins != this && !ins->destroyed()) {
        world().destroy(&gameObject());
    } else {
        ins = this;
    }
    // The first-run check runs after registration in both cases.
    writeFirstRunProfileIfMissing(PrefStore::current(), static_cast<int>(dataDiamond->slDiamond.size()));
}

void DataGame::onDestroy() {
    // A duplicate that is being destroyed must not clear the slot of the instance that holds it.
    if (ins == this) ins = nullptr;
}

void DataGame::CreateInfo() {
    createInfo(PrefStore::current());
}

void DataGame::TangExp(int exp) {
    PrefStore& store = PrefStore::current();
    // The level-up and the raised hero level land together or not at all.
    PrefStore::Batch batch = store.batch();
    // False means no level-up, so there is neither a listener to call nor a hero level to raise.
    if (!profile::addExp(store, exp)) return;
    if (levelUpListener_) {
        levelUpListener_->LevelUp();
    } else { // no battle to tell: the saved level still follows the saved stats
        profile::raiseHeroLevel(store, profile::selectedHero(store));
    }
}

void DataGame::TangCoin(int coin) {
    profile::addCoin(PrefStore::current(), coin);
}

void DataGame::TangDiamond(int id, int idNV) {
    // The argument order turns round here: the profile function takes the hero first, then the
    // diamond kind.
    profile::addDiamond(PrefStore::current(), idNV, id);
}

void DataGame::setLevelUpListener(LevelUpListener* listener) {
    levelUpListener_ = listener;
}

void DataGame::clearLevelUpListener(const LevelUpListener* listener) {
    // Clears only the caller's own registration, so a battle that goes late can't remove the
    // listener of the one that followed it.
    if (levelUpListener_ == listener) levelUpListener_ = nullptr;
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

// Keeps an ObjectRef across the wait rather than a raw pointer, because the notice may be gone by
// the time the routine resumes.
Routine DataGame::removeAfterRealSecond(ObjectRef notice) {
    co_await waitRealtime(1);
    if (GameObject* n = notice.get()) world().destroy(n);
}

void registerDataComponents() {
    ComponentRegistry::instance().add<DataGame>();
}

} // namespace gb
