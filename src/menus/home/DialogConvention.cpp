/*
 * Plays the shared opening and closing of the dialogs and moves the home screen's first chain and
 * corner buttons in step. Both directions go through scaleDialog, so reversing halfway starts from
 * the current size. Without a home screen only the dialog's own part runs.
 */
#include "menus/home/DialogConvention.h"

#include "menus/MenuWidgets.h"
#include "menus/home/ControlHome.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/tween/Tween.h"

namespace gb::menu {
namespace {

// A new scale tween replaces one still running (a dialog closed while it opens).
TweenHandle scaleDialog(GameObject& dialog, float to, float seconds) {
    if (TweenSystem* t = TweenSystem::of(dialog.world())) t->killAllOf(dialog);
    return tween::scaleTo(dialog, {to, to, 1}, seconds);
}

} // namespace

void openDialog(const ObjectRef& panel, const ObjectRef& dialog, const std::function<void()>& beforeCorners) {
    clickSound();
    setActive(panel, true);
    if (GameObject* d = dialog.get()) {
        // closeDialog leaves the body inactive at scale 0, so it has to be switched on before it
        // can be seen growing.
        d->setActive(true);
        scaleDialog(*d, 1, 0.5f);
    }
    ControlHome* home = ControlHome::instance;
    if (home) home->moveStart(0);
    if (beforeCorners) beforeCorners();
    if (home) home->TatBatButton(0);
}

void closeDialog(const ObjectRef& panel, const ObjectRef& dialog) {
    clickSound();
    setActive(panel, false);
    if (GameObject* d = dialog.get()) {
        // The callback runs 0.3 s later, when the reference parameter may no longer be valid, so
        // it captures its own copy of the ref.
        ObjectRef body = dialog;
        scaleDialog(*d, 0, 0.3f).onComplete([body] { setActive(body, false); });
    }
    if (ControlHome* home = ControlHome::instance) {
        home->moveEnd(0);
        home->TatBatButton(1);
    }
}

} // namespace gb::menu
