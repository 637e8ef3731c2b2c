#pragma once
// A pressable button: a click (press and release over it) runs its action
// list in order, then the callbacks code added. While not interactable (or
// inside a group that is not) it ignores presses and clicks and shows its
// disabled colour. The target graphic (the button's own image unless set)
// is tinted normal, pressed or disabled.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Pointer.h"

#include <functional>
#include <memory>
#include <vector>

namespace gb {

class Graphic;

class Button : public Component, public PointerHandler {
    GB_COMPONENT(Button)
public:
    bool interactable = true;
    ObjectRef targetGraphic; // an object with an Image or Text; default: this one
    Color32 normalColor{255, 255, 255, 255};
    Color32 pressedColor{200, 200, 200, 255};
    Color32 disabledColor{200, 200, 200, 128};
    std::vector<UiAction> onClickActions;

    void fields(Fields& f) override;
    void dumpExtra(nlohmann::json& out) const override;
    void lateUpdate() override { refreshTint(); }
    void onEnable() override;
    void onDisable() override;

    void setInteractable(bool on);
    // Interactable, active, and no group above says otherwise.
    bool isInteractable() const;

    // Code wiring: runs after the action list on every click.
    void onClick(std::function<void()> f) {
        callbacks_.push_back(std::make_shared<const std::function<void()>>(std::move(f)));
    }
    void addAction(UiAction a) { onClickActions.push_back(std::move(a)); }
    void clearCallbacks() { callbacks_.clear(); }

    // A click from code, keys or the gamepad: refused (false) when the button
    // is not interactable.
    bool click();
    // The pressed look while a key holds the button.
    void setHeldLook(bool held);
    bool pressed() const { return pressCount_ > 0 || heldLook_; }

    unsigned pointerEvents() const override { return kPointerDown | kPointerUp | kPointerClick; }
    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onPointerClick(const PointerEvent& e) override;

private:
    Graphic* graphic() const;
    void refreshTint();

    // Shared, so a click holds the callback it runs without copying it (a
    // callback may add or clear callbacks).
    std::vector<std::shared_ptr<const std::function<void()>>> callbacks_;
    int pressCount_ = 0; // pointers holding the button down
    bool heldLook_ = false;
};

} // namespace gb
