/*
 * Drives the level map and the play dialog that opens over it. Open shows the screen, turns the
 * pager to the page of the newest open level and slides the map in, while CLose slides it out and
 * hides it afterwards. A click on an open level button reaches OpenDialogPlay, which keeps the
 * level index in level; SetDescriablePlay fills the dialog from that index and BtnPlay saves it
 * before loading the next scene. Backgrounds and map names follow idNV, the hero read in awake.
 */
#include "menus/levels/DialogSelectLevel.h"

#include "data/profile/Profile.h"
#include "menus/MenuWidgets.h"
#include "menus/Tables.h"
#include "menus/home/ControlHome.h"
#include "menus/levels/ItemSelectLevel.h"
#include "menus/pager/ScrollSnapRect.h"
#include "platform/core/Fields.h"
#include "platform/core/Rounding.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasSpace.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Image.h"

namespace gb {

namespace {
constexpr int kLevelsPerPage = 7; // the map pages hold seven levels each
} // namespace

// Level 1 gives 0.5, which rounds to the even 0, so 5 is shown; level 2 gives 1, so 10; level 3
// gives 1.5, which rounds to 2, so 15.
int expPreview(int level) {
    const float n = static_cast<float>(level) * 10.f / 100.f * 5.f;
    return 5 * roundHalfEvenF(n) + 5;
}

DialogSelectLevel::DialogSelectLevel() {
    onMessage("Open", [this] { Open(); });
    onMessage("CLose", [this] { CLose(); });
    onMessage("OpenDialogPlay", [this](const MessageArg& a) { OpenDialogPlay(argInt(a)); });
    onMessage("CloseDialogPlay", [this] { CloseDialogPlay(); });
    onMessage("BtnPlay", [this] { BtnPlay(); });
}

void DialogSelectLevel::fields(Fields& f) {
    f("dialog", dialog)("mangBGMap", mangBGMap)("bgSpartan", bgSpartan)("bgWarrior", bgWarrior)("nameSpartan",
                                                                                                nameSpartan);
    f("nameWarrior", nameWarrior)("bg2Spartan", bg2Spartan)("bg2Warrior", bg2Warrior)(
        "dialogPlay", dialogPlay)("itemDrop", itemDrop);
    f("txtNameMap", txtNameMap)("txtLevel", txtLevel)("txtslTarget", txtslTarget)("txtCoin",
                                                                                  txtCoin)("txtExp", txtExp);
    f("Loading", Loading);
    f.shown("idNV", idNV).shown("level", level);
}

GameObject* DialogSelectLevel::screen() const {
    return gameObject().child(0);
}

void DialogSelectLevel::awake() {
    RegisteredScreen::awake();
    idNV = profile::selectedHero(PrefStore::current());
}

void DialogSelectLevel::start() {
    // The handle is kept so that Open can cancel the pending hide.
    hiding_ = startRoutine(hideScreenSoon());
}

Routine DialogSelectLevel::hideScreenSoon() {
    // Shown during the home screen's first frame, when the buttons check themselves.
    co_await wait(0.3f);
    if (GameObject* s = screen()) s->setActive(false);
}

// Paints the pages for the hero, then lets each enabled button compare itself with the saved
// progress through its CheckLevel message.
void DialogSelectLevel::Load() {
    SetBG();
    std::vector<ItemSelectLevel*> buttons;
    world().findObjectsOfType<ItemSelectLevel>(buttons);
    for (ItemSelectLevel* b : buttons)
        if (b->isActiveAndEnabled()) b->gameObject().sendMessage("CheckLevel");
}

void DialogSelectLevel::SetBG() {
    // Hero 1 takes the warrior set; any other value falls to the spartan one.
    const bool warrior = idNV == 1;
    const auto& bg = warrior ? bgWarrior : bgSpartan;
    const auto& names = warrior ? nameWarrior : nameSpartan;
    const SpriteRef& overlay = warrior ? bg2Warrior : bg2Spartan;
    for (std::size_t k = 0; k < mangBGMap.size(); ++k) {
        const ObjectRef background = menu::childOf(mangBGMap[k], 0);
        // A list shorter than the pages leaves the remaining pages with the picture or name they
        // already have.
        if (k < bg.size()) menu::setSprite(background, bg[k]);
        menu::setSprite(menu::childOf(background, 0), overlay);
        if (k < names.size()) menu::setText(menu::childOf(menu::childOf(mangBGMap[k], 1), 0), names[k]);
    }
}

void DialogSelectLevel::Open() {
    // Opened within the home screen's first moment: the screen stays.
    stopRoutine(hiding_);
    if (GameObject* s = screen()) {
        s->setActive(true);
        showNewestLevel(*s);
    }
    menu::clickSound();
    if (ControlHome::instance) ControlHome::instance->moveStart(0);
    if (GameObject* d = dialog.get()) {
        // A closing slide may still be running; left alive it would pull against this one and hide
        // the screen when it ended.
        TweenSystem::of(world())->killAllOf(*d);
        tween::moveLocalX(*d, 0, 0.5f).ease(Ease::OutBounce);
    }
}

void DialogSelectLevel::showNewestLevel(GameObject& screen) {
    // The map opens on the page of the newest open level, and the keys start on it.
    const PrefStore& store = PrefStore::current();
    const int newest = profile::levelOpen(store, profile::selectedHero(store));
    std::vector<ItemSelectLevel*> buttons;
    world().findObjectsOfType<ItemSelectLevel>(buttons);
    for (ItemSelectLevel* b : buttons) {
        // If no button carries the newest index, neither the focus nor the page is changed.
        if (b->level != newest) continue;
        if (auto* scope = screen.getComponent<FocusScope>()) scope->firstFocus = &b->gameObject();
        if (GameObject* pager = screen.child(0)) {
            if (auto* snap = pager->getComponent<ScrollSnapRect>()) {
                // Integer division finds the page: level index 16 gives 16 / 7 = 2, the third
                // page. SetPage jumps there without a glide.
                snap->SetPage(newest / kLevelsPerPage);
                // The page is read back from the pager because SetPage clamps its argument, while
                // SetPageSelection ignores an index out of range.
                snap->SetPageSelection(snap->currentPage());
            }
        }
    }
}

void DialogSelectLevel::CLose() {
    menu::clickSound();
    if (GameObject* d = dialog.get()) {
        TweenSystem::of(world())->killAllOf(*d);
        // The callback holds a reference to the object instead of this, so it can check that the
        // object still exists when the slide ends.
        ObjectRef self(&gameObject());
        tween::moveLocalX(*d, 1000 / CanvasSpace::kPixelsPerUnit, 0.5f).onComplete([self] {
            if (GameObject* o = self.get())
                if (GameObject* s = o->child(0)) s->setActive(false);
        });
    }
    if (ControlHome::instance) ControlHome::instance->moveEnd(0);
}

void DialogSelectLevel::OpenDialogPlay(int lv) {
    menu::clickSound();
    // Must be set before SetDescriablePlay below, which reads it; BtnPlay later saves the same
    // value.
    level = lv;
    if (GameObject* d = dialogPlay.get()) {
        d->setActive(true);
        TweenSystem::of(world())->killAllOf(*d);
        tween::scaleTo(*d, {1, 1, 1}, 0.5f);
    }
    SetDescriablePlay();
}

void DialogSelectLevel::SetDescriablePlay() {
    const content::Level* R = menu::levelOf(level);
    // An index without a table entry leaves the dialog's earlier texts and icons in place.
    if (!R) return;
    // Stops at the shorter of the two lists, so surplus icon places are not touched.
    for (std::size_t i = 0; i < R->idDiamondDrop.size() && i < itemDrop.size(); ++i) {
        if (Image* img = menu::imageOf(itemDrop[i])) {
            const content::Diamond* d = menu::diamondOf(R->idDiamondDrop[i]);
            img->setSprite(d ? d->icon : std::string());
            img->setNativeSize();
        }
    }
    // The name of the page on screen, not one derived from the level.
    int page = 0;
    if (GameObject* s = screen()) {
        if (GameObject* pager = s->child(0))
            if (auto* snap = pager->getComponent<ScrollSnapRect>()) page = snap->currentPage();
    }
    const auto& names = idNV == 1 ? nameWarrior : nameSpartan;
    if (page >= 0 && page < static_cast<int>(names.size()))
        menu::setText(txtNameMap, names[static_cast<std::size_t>(page)]);
    // Levels are counted from 0 inside and from 1 on screen: index 0 shows as "Level 1".
    menu::setText(txtLevel, "Level " + std::to_string(level + 1));
    menu::setText(txtslTarget, R->totalTarget);
    // Five gold per target: a total of 20 shows "+100".
    menu::setText(txtCoin, "+" + std::to_string(R->totalTarget * 5));
    menu::setText(txtExp, "+" + std::to_string(expPreview(level)));
}

void DialogSelectLevel::CloseDialogPlay() {
    menu::clickSound();
    if (GameObject* d = dialogPlay.get()) {
        TweenSystem::of(world())->killAllOf(*d);
        ObjectRef body = dialogPlay;
        // The dialog is switched off only when the shrink ends, otherwise the animation would not
        // be seen. A reopening within that half second kills this tween first.
        tween::scaleTo(*d, {0, 0, 1}, 0.5f).onComplete([body] { menu::setActive(body, false); });
    }
}

void DialogSelectLevel::BtnPlay() {
    // A second press while the scene loads must not save or start the load again.
    if (world().sceneLoadPending()) return;
    menu::clickSound();
    // Saved before the load is requested, so the chosen level is already in the preferences when
    // the next scene starts.
    profile::setLevel(PrefStore::current(), level);
    menu::setActive(Loading, true);
    world().loadScene("2", true);
}

} // namespace gb
