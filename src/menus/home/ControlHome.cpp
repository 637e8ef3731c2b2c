/*
 * Runs the home screen: it shows the selected hero's background, writes level, stats and gold into
 * the labels, passes slider values to the sound service and answers the button messages. awake
 * publishes the static instance through which the dialogs call back, and start stores the selected
 * hero in idNV before anything that depends on it is drawn. Stats, gold and weapons are read from
 * PrefStore at each refresh, so a caller changes the store first and asks for the refresh
 * afterwards. onDestroy takes back what awake registered.
 */
#include "menus/home/ControlHome.h"

#include "data/DataGame.h"
#include "data/profile/Profile.h"
#include "heroes/home/HomeHeroes.h"
#include "menus/MenuWidgets.h"
#include "menus/inventory/DialogInventory.h"
#include "menus/levels/DialogSelectLevel.h"
#include "menus/shop/DialogWeapon.h"
#include "menus/skills/DialogSkill.h"
#include "menus/upgrade/DialogUpgrade.h"
#include "platform/core/Fields.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasSpace.h"
#include "platform/ui/Slider.h"
#include "services/SoundAndMusic.h"
#include "services/ads/MyAdvertisement.h"

#include <string>

namespace gb {

ControlHome* ControlHome::instance = nullptr;

ControlHome::ControlHome() {
    // Messages are matched by these strings, so a spelling such as "CLose" has to stay the same as
    // the one the sender uses. moveStart, moveEnd and TatBatButton take an integer, which argInt
    // reads from the message.
    onMessage("LoadStat", [this] { LoadStat(); });
    onMessage("CapNhatVang", [this] { CapNhatVang(); });
    onMessage("CapNhatVuKhi", [this] { CapNhatVuKhi(); });
    onMessage("moveStart", [this](const MessageArg& a) { moveStart(argInt(a)); });
    onMessage("moveEnd", [this](const MessageArg& a) { moveEnd(argInt(a)); });
    onMessage("TatBatButton", [this](const MessageArg& a) { TatBatButton(argInt(a)); });
    onMessage("changeValueSound", [this] { changeValueSound(); });
    onMessage("changeValueMusic", [this] { changeValueMusic(); });
    onMessage("OpenExit", [this] { OpenExit(); });
    onMessage("CloseExit", [this] { CloseExit(); });
    onMessage("Exit", [this] { Exit(); });
    onMessage("ReloadScenes", [this] { ReloadScenes(); });
    onMessage("Open", [this] { Open(); });
    onMessage("CLose", [this] { CLose(); });
    onMessage("btnXem", [this] { btnXem(); });
    onMessage("OpenSetting", [this] { OpenSetting(); });
    onMessage("CloseSetting", [this] { CloseSetting(); });
}

void ControlHome::fields(Fields& f) {
    f.records("arrayChain", arrayChain,
              [](Fields& r, Chain& c) { r("yStart", c.yStart)("yEnd", c.yEnd)("OBChain", c.OBChain); });
    f("bgSpartan", bgSpartan)("bgDarkNight", bgDarkNight)("ui", ui)("sliderMusic", sliderMusic)("sliderSound",
                                                                                                sliderSound);
    f("panelExit", panelExit)("dialogExit", dialogExit)("txtLV", txtLV)("txtAtk", txtAtk)("txtDef", txtDef)(
        "txtHP", txtHP)("txtMp", txtMp);
    f("txtCoin", txtCoin)("txtCoin1", txtCoin1)("txtCoin2", txtCoin2)("btnSetting", btnSetting)(
        "btnBack", btnBack)("btnExit", btnExit)("imgExit", imgExit)("dialogXemVideo", dialogXemVideo)(
        "panelSetting", panelSetting);
    // start overwrites idNV with the hero in the store, so a value set here does not last.
    f.shown("idNV", idNV);
}

void ControlHome::awake() {
    instance = this;
    MobileRewardAd::setGiftTarget(this);
    menu::setActive(ui, true);
    const int h = profile::selectedHero(PrefStore::current());
    // Hero 0 gets bgSpartan and any other id gets bgDarkNight. The chosen one is only switched on;
    // the other is left as it was, so it has to be inactive already.
    menu::setActive(h != 0 ? bgDarkNight : bgSpartan, true);
    // Drops the first chain into view, the same move closeDialog asks for when a dialog goes away.
    moveEnd(0);
    CapNhatVang();
}

void ControlHome::start() {
    // Has to come before LoadStat, which reads the stats of idNV and does not look up the selected
    // hero itself.
    idNV = profile::selectedHero(PrefStore::current());
    LoadStat();
    if (SoundAndMusic::ins) SoundAndMusic::ins->SelectBG(1);
    // The sliders start where the volumes are: they last as long as the game runs.
    if (SoundAndMusic::ins) {
        // The value is set without notifying, so placing the handle does not come back as a volume
        // change through changeValueMusic.
        if (GameObject* m = sliderMusic.get()) {
            if (auto* s = m->getComponent<Slider>())
                s->setValueWithoutNotify(SoundAndMusic::ins->musicVolume);
        }
        if (GameObject* m = sliderSound.get()) {
            if (auto* s = m->getComponent<Slider>())
                s->setValueWithoutNotify(SoundAndMusic::ins->soundVolume);
        }
    }
    LoadDetail();
}

void ControlHome::onDestroy() {
    MobileRewardAd::clearGiftTarget(this);
    // Cleared only while it still points here, so a newer home screen that has already taken over
    // the pointer keeps it.
    if (instance == this) instance = nullptr;
}

// Shows the hero in idNV, not necessarily the one selected in the store at this moment; the two
// agree once start has run.
void ControlHome::LoadStat() {
    const PrefStore& store = PrefStore::current();
    menu::setText(txtLV, "Lv : " + std::to_string(profile::heroLevel(store, idNV)));
    menu::setText(txtAtk, profile::stat(store, idNV, profile::Stat::Attack));
    menu::setText(txtDef, profile::stat(store, idNV, profile::Stat::Defence));
    menu::setText(txtHP, profile::stat(store, idNV, profile::Stat::Health));
    menu::setText(txtMp, profile::stat(store, idNV, profile::Stat::Mana));
}

void ControlHome::LoadDetail() {
    // Each dialog is optional: one whose ins is null is skipped and the rest still load.
    if (DialogWeapon::ins) DialogWeapon::ins->InstanWeapon();
    if (DialogUpgrade::ins) DialogUpgrade::ins->LoadDetail();
    if (DialogSkill::ins) DialogSkill::ins->LoadListSkill();
    if (DialogInventory::ins) DialogInventory::ins->LoadDetail();
    if (DialogSelectLevel::ins) DialogSelectLevel::ins->Load();
}

void ControlHome::CapNhatVang() {
    const int gold = profile::coin(PrefStore::current());
    // Three labels show the same amount. The list holds pointers, so the refs are not copied.
    for (const ObjectRef* label : {&txtCoin, &txtCoin1, &txtCoin2})
        menu::setText(*label, gold);
}

void ControlHome::CapNhatVuKhi() {
    const PrefStore& store = PrefStore::current();
    // The hero id decides which model class is searched for: 0 means HeroSpartan with the weapon
    // of hero 0, anything else means HeroWarrior with the weapon of hero 1. Every model found is
    // updated, and if there is none the loop simply does nothing.
    if (idNV != 0) {
        std::vector<HeroWarrior*> models;
        world().findObjectsOfType<HeroWarrior>(models);
        for (HeroWarrior* m : models)
            m->Combine(profile::equippedWeapon(store, 1));
    } else {
        std::vector<HeroSpartan*> models;
        world().findObjectsOfType<HeroSpartan>(models);
        for (HeroSpartan* m : models)
            m->Combine(profile::equippedWeapon(store, 0));
    }
}

void ControlHome::moveChain(int idChain, bool raise) {
    // The negative check has to come before the cast below, where -1 would turn into a huge index.
    // An unknown chain is ignored, so callers may pass 0 even when arrayChain is empty.
    if (idChain < 0 || idChain >= static_cast<int>(arrayChain.size())) return;
    const Chain& c = arrayChain[static_cast<std::size_t>(idChain)];
    GameObject* o = c.OBChain.get();
    if (!o || !TweenSystem::of(world())) return;
    // The chain's heights are in canvas pixels while the tween works in world units, hence the
    // division.
    const float y = (raise ? c.yStart : c.yEnd) / CanvasSpace::kPixelsPerUnit;
    auto t = tween::moveLocalY(*o, y, 1);
    // Only the drop bounces; the raise keeps the default easing.
    if (!raise) t.ease(Ease::OutBounce);
}

void ControlHome::moveStart(int idChain) {
    moveChain(idChain, true);
}

void ControlHome::moveEnd(int idChain) {
    moveChain(idChain, false);
}

// 0 hides the three corner buttons and any other value shows them. openDialog passes 0 and
// closeDialog passes 1.
void ControlHome::TatBatButton(int i) {
    for (const ObjectRef* b : {&btnSetting, &btnBack, &btnExit})
        menu::setActive(*b, i != 0);
    // The button that toggles the settings panel has just been hidden, so the panel goes with it.
    // Showing the buttons again does not reopen it.
    if (i == 0) menu::setActive(panelSetting, false);
}

void ControlHome::changeValueSound() {
    if (GameObject* o = sliderSound.get()) {
        // The volume is taken from the slider itself, since the message carries no value. Without
        // a slider or a sound service the change is dropped.
        if (auto* s = o->getComponent<Slider>(); s && SoundAndMusic::ins)
            SoundAndMusic::ins->SetSoundVolume(s->value());
    }
}

void ControlHome::changeValueMusic() {
    if (GameObject* o = sliderMusic.get()) {
        if (auto* s = o->getComponent<Slider>(); s && SoundAndMusic::ins)
            SoundAndMusic::ins->SetMusicVolume(s->value());
    }
}

void ControlHome::OpenSetting() {
    menu::clickSound();
    GameObject* p = panelSetting.get();
    // A toggle: pressing the settings button a second time closes the panel again.
    if (p) p->setActive(!p->activeSelf());
}

void ControlHome::CloseSetting() {
    menu::clickSound();
    menu::setActive(panelSetting, false);
}

void ControlHome::OpenExit() {
    menu::clickSound();
    menu::setActive(panelExit, true);
    menu::setActive(dialogExit, true);
}

void ControlHome::CloseExit() {
    menu::clickSound();
    menu::setActive(panelExit, false);
    menu::setActive(dialogExit, false);
}

void ControlHome::Exit() {
    menu::clickSound();
    menu::setActive(imgExit, true);
    MyAdvertisement::ShowFullNormal();
    // The quit is put off to a routine so that imgExit and the ad get time on screen.
    startRoutine(quitSoon());
}

Routine ControlHome::quitSoon() {
    // Suspends only this routine while the game keeps running. The delay is a fixed 1.5 seconds
    // and does not depend on the ad.
    co_await wait(1.5f);
    world().quit(0);
}

void ControlHome::ReloadScenes() {
    // A second press while a load is pending is ignored, so the scene is not requested twice.
    if (!world().sceneLoadPending()) world().loadScene("0");
}

void ControlHome::Open() {
    menu::clickSound();
    menu::setActive(menu::childOf(dialogXemVideo, 0), true);
    menu::setActive(menu::childOf(dialogXemVideo, 1), true);
}

void ControlHome::CLose() {
    menu::clickSound();
    // Covers all three children, so the same button closes the dialog from the offer as well as
    // from the reward.
    for (std::size_t i = 0; i < 3; ++i)
        menu::setActive(menu::childOf(dialogXemVideo, i), false);
}

void ControlHome::btnXem() {
    // The purpose is stored before the video is shown, and also when none turns out to be ready.
    profile::setVideoPurpose(PrefStore::current(), profile::VideoPurpose::GoldGift);
    MobileRewardAd* ads = MobileRewardAd::instance;
    if (ads && ads->isReady()) {
        ads->show();
    } else {
        menu::notice("Please try again later, Good luck!", "Mời bạn thử lại lần khác, chúc bạn may mắn!");
    }
}

// Reached through onVideoReward once the gift video has been watched to its end. The gold is
// granted first and CapNhatVang comes last, so the labels read the new total.
void ControlHome::ShowQuaTang() {
    if (DataGame::ins) DataGame::ins->TangCoin(500);
    menu::setActive(menu::childOf(dialogXemVideo, 1), false);
    menu::setActive(menu::childOf(dialogXemVideo, 2), true);
    CapNhatVang();
}

} // namespace gb
