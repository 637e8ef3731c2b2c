#pragma once
// The interface's engine system: takes the app's input events, follows every
// pointer on its own (the mouse is pointer 0, fingers 1, 2, ...), finds what
// each press hits and delivers pointer events to the components that want
// them (Pointer.h); hands key, gamepad and focus events to key listeners;
// keeps every canvas sized to the window; draws the canvases.
//
// The app, each frame: feed() every input event (they are processed at the
// start of the next world tick, before any update), then after the world is
// drawn, drawCanvases().

#include "platform/core/World.h"
#include "platform/input/InputEvent.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/CanvasSpace.h"
#include "platform/ui/Pointer.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace gb {

class Canvas;
class Renderer;
struct UiDrawContext;

class UiSystem : public WorldSystem {
public:
    explicit UiSystem(World& world);
    static UiSystem* of(World& w) { return w.system<UiSystem>(); }

    // Window size (what pointer positions use) and output size in pixels.
    // Lays the canvases out again when the aspect changes.
    void setScreenSize(Vec2 window, Vec2 output);
    void setScreenSize(Size window, Size output);
    const CanvasSpace& space() const { return space_; }

    // Queues one event for the next frame.
    void feed(const InputEvent& e);
    void beforeUpdate() override;
    void beforeSceneUnload() override;

    // Draws every active canvas, lowest sortOrder first.
    void drawCanvases(Renderer& r);

    // The top-most raycast target under a canvas point, or nullptr.
    GameObject* raycast(Vec2 canvasPx);
    // Canvas position of a pointer that is down.
    std::optional<Vec2> pointerPosition(int pointerId) const;
    int pointersDown() const;
    // Pointer presses since the start (a touch or a click puts the keys'
    // focus frame away).
    std::uint32_t pressCount() const { return pressCount_; }

    // What the player used last: keys, a gamepad, or a finger on the screen
    // (the mouse changes nothing). Before any input it is the keyboard, on a
    // phone the screen; a pad plugged in counts as the pad, and pulling out
    // the last pad goes back to the keyboard. Key hints follow it.
    enum class InputKind : std::uint8_t { Keyboard, Gamepad, Touch };
    InputKind lastInput() const { return lastInput_; }
    void setLastInput(InputKind k) { lastInput_ = k; }

    // Canvas pixels a press must travel before it becomes a drag.
    float dragThreshold = 10;
    // Small widgets are hit within at least this many canvas pixels square.
    float minTouchSize = 64;

    // The top canvases of the world as they are drawn, lowest sort order first (equal ones in
    // the order a search of the world finds them); found again on each call.
    std::span<Canvas* const> canvasesInDrawOrder() {
        collectCanvases();
        return canvases_;
    }

private:
    struct PointerState {
        int id = -1;
        bool down = false;
        Vec2 position, pressPosition, delta;
        ObjectRef press, click, drag;
        bool dragging = false;
        bool eligibleForClick = false;
        bool noThreshold = false;
    };

    void handle(const InputEvent& e);
    void pointerDown(int id, Vec2 canvasPx);
    void pointerMove(int id, Vec2 canvasPx);
    void pointerUp(int id, Vec2 canvasPx, bool cancelled);
    PointerState* findDown(int id);
    PointerEvent eventFor(const PointerState& s) const;
    void deliverKey(const InputEvent& e);
    void collectCanvases();
    GameObject* raycastObject(GameObject& o, Vec2 canvasPx);
    bool isTarget(const GameObject& o) const;
    bool hits(const GameObject& o, Vec2 canvasPx, bool exact) const;
    void drawObject(GameObject& o, UiDrawContext& ctx);

    World& world_;
    CanvasSpace space_;
    std::vector<InputEvent> queue_, processing_;
    std::array<PointerState, 16> pointers_{};
    std::vector<Canvas*> canvases_;
    std::vector<GameObject*> scratch_;
    std::vector<Component*> listeners_;
    std::uint32_t pressCount_ = 0;
#if defined(__ANDROID__)
    InputKind lastInput_ = InputKind::Touch;
#else
    InputKind lastInput_ = InputKind::Keyboard;
#endif
};

} // namespace gb
