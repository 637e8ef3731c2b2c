#pragma once
// A world with the interface system, a canvas and helpers to build widgets
// and to press, move and release pointers in canvas pixels.

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectWidget.h"
#include "platform/ui/UiSystem.h"

#include <gtest/gtest.h>
#include <memory>

namespace gb::test {

struct WidgetSpec {
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    Vec2 size{100, 100};
    Vec2 pos{};
};

class UiWorld {
public:
    explicit UiWorld(Vec2 window = {1280, 720}) {
        ui = world.addSystem(std::make_unique<UiSystem>(world));
        ui->setScreenSize(window, window);
        canvasObject = world.createObject("Canvas");
        canvas = canvasObject->addComponent<Canvas>();
    }

    // A widget laid out as described; with an Image when `image` is set.
    GameObject* widget(GameObject* parent, const std::string& name, const WidgetSpec& s, bool image = true) {
        world.beginBatch();
        GameObject* o = world.createObject(name, parent ? parent : canvasObject);
        auto* w = o->addComponent<RectWidget>();
        w->setAnchors(s.anchorMin, s.anchorMax);
        w->setPivot(s.pivot);
        w->setSize(s.size);
        w->setAnchoredPosition(s.pos);
        if (image) o->addComponent<Image>();
        world.endBatch();
        return o;
    }
    // A centred widget at canvas pixel centre (x, y), y down.
    GameObject* box(GameObject* parent, const std::string& name, Vec2 centre, Vec2 size, bool image = true) {
        WidgetSpec s;
        s.anchorMin = s.anchorMax = {0, 1};
        s.size = size;
        s.pos = {centre.x, -centre.y};
        return widget(parent, name, s, image);
    }

    // Pointer input in canvas pixels, processed by the next tick.
    void press(int id, Vec2 p) { send(InputEventType::PointerDown, id, p); }
    void move(int id, Vec2 p) { send(InputEventType::PointerMove, id, p); }
    void release(int id, Vec2 p) { send(InputEventType::PointerUp, id, p); }
    void tap(Vec2 p) {
        press(0, p);
        release(0, p);
    }
    void key(std::string_view name, bool down) {
        ui->feed(InputEvent::key(down, name));
        world.tick();
    }

    World world;
    UiSystem* ui = nullptr;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;

private:
    void send(InputEventType t, int id, Vec2 canvasPx) {
        ui->feed(InputEvent::pointer(t, id, ui->space().canvasToWindow(canvasPx)));
        world.tick();
    }
};

inline void expectRect(const Rect& got, const Rect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
    EXPECT_NEAR(got.w, want.w, 0.01f) << what;
    EXPECT_NEAR(got.h, want.h, 0.01f) << what;
}

} // namespace gb::test
