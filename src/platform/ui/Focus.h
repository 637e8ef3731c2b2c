#pragma once
// Moving among a screen's buttons with keys or a gamepad. A FocusScope marks
// a screen or a dialog: while it is the top-most one on screen (the last
// drawn), the focus moves among its visible, pressable buttons and sliders,
// a press clicks the focused button, and "back" runs the scope's back
// action. The focused widget wears a frame, shown from the first key and
// hidden again by a touch or a click. Which keys do what is the game's
// business: it calls move(), press() and back().
//
// In a scene file:
//   {"type": "FocusScope", "firstFocus": "btnPlay",
//    "onBack": [{"target": "ControlHome", "message": "OpenExit"}]}

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/World.h"
#include "platform/ui/Actions.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace gb {

class Canvas;

class FocusScope : public Component {
    GB_COMPONENT(FocusScope)
public:
    ObjectRef firstFocus; // where the focus starts; default: the first widget in the tree
    std::vector<UiAction> onBack;

    ~FocusScope() override;
    void fields(Fields& f) override;
    void awake() override;
};

class FocusNavigator : public WorldSystem {
public:
    enum class Direction : std::uint8_t { Up, Down, Left, Right };

    explicit FocusNavigator(World& world) : world_(world) {}
    static FocusNavigator* of(World& w) { return w.system<FocusNavigator>(); }

    // The first key only shows the focus where it is (or where the scope
    // starts); later ones move it to the nearest widget that way. A focused
    // slider takes left and right as its value.
    void move(Direction d);
    // Clicks the focused button.
    void press();
    // The top scope's back action.
    void back();

    GameObject* focused() const { return focus_.get(); }
    bool frameShown() const { return shown_; }
    // The top-most scope on screen, or null when none is.
    FocusScope* topScope() const;
    // What the keys can reach now, in tree order.
    void candidates(std::vector<GameObject*>& out) const;

    std::string frameSprite = "ui/focus/frame";
    float frameMargin = 8; // canvas pixels around the widget

    void afterLateUpdate() override;
    void beforeSceneUnload() override;

private:
    // Makes sure the focus is on a reachable widget of the top scope.
    bool settle();
    static void candidatesIn(FocusScope* scope, std::vector<GameObject*>& out);
    GameObject* defaultFocus(FocusScope* scope, const std::vector<GameObject*>& reach) const;
    void placeFrame();
    void reveal(GameObject& o);
    GameObject* frameObject();

    World& world_;
    ObjectRef focus_;
    ComponentRef<FocusScope> scope_;
    std::vector<std::pair<ComponentRef<FocusScope>, ObjectRef>> remembered_; // last focus per scope
    ObjectRef frame_;
    bool shown_ = false;
    std::uint32_t pressesSeen_ = 0;
    mutable std::vector<GameObject*> scratch_;
};

} // namespace gb
