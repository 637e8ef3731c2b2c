#pragma once
// The battle's controls on a 1280 x 720 canvas: a joystick area in the
// bottom left (centre at canvas x 200, travel 100 canvas pixels each way),
// its knob, five skill buttons, a pause button and a press-feedback button,
// all reporting clicks to one recorder.

#include "heroes/controls/BattleKeys.h"
#include "heroes/controls/JoyStickNew.h"
#include "heroes/controls/Stick.h"
#include "heroes/controls/UIButtonScalse.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectWidget.h"
#include "platform/ui/UiSystem.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace gb::test {

class Clicks : public Component {
    GB_COMPONENT(Clicks)
public:
    std::vector<std::string> heard;
    Clicks() {
        onMessage("Click", [this](const MessageArg& a) { heard.push_back(std::get<std::string>(a)); });
    }
};

class Controls {
public:
    static constexpr float kCentreX = 200, kY = 560;

    Controls() {
        ui = world.addSystem(std::make_unique<UiSystem>(world));
        GameObject* target = world.createObject("Target");
        clicks = target->addComponent<Clicks>();
        world.beginBatch();
        canvas = world.createObject("Canvas");
        canvas->addComponent<Canvas>();
        area = widget(canvas, "JoyStick", {kCentreX, kY}, {300, 200});
        joy = area->addComponent<JoyStickNew>();
        GameObject* centre = point("Center", 0);
        GameObject* lo = point("Min", -1);
        GameObject* hi = point("Max", 1);
        knob = widget(area, "Knob", {150, 100}, {40, 40}); // the area's centre, in its own corner-based frame
        stick = knob->addComponent<Stick>();
        joy->CenterReference = stick->CenterReference = centre;
        joy->xMin = stick->xMin = lo;
        joy->xMax = stick->xMax = hi;
        joy->stick = knob;
        keys = world.createObject("Keys")->addComponent<BattleKeys>();
        ObjectRef* wired[5] = {&keys->Skill0, &keys->Skill1, &keys->Skill2, &keys->Skill3, &keys->Skill4};
        for (int i = 0; i < 5; ++i) {
            skill[i] = button("Skill" + std::to_string(i), {900.f + 70 * static_cast<float>(i), 600}, target);
            *wired[i] = &skill[i]->gameObject();
        }
        pause = button("btnPause", {1200, 60}, target);
        keys->pause = &pause->gameObject();
        GameObject* s = widget(canvas, "btnScale", {880, 300}, {120, 80});
        scaler = s->addComponent<UIButtonScalse>();
        scaler->Event.push_back({target, "Click", std::string("btnScale")});
        world.endBatch();
        world.tick();
    }

    // Pointer input in canvas pixels (the window is 1280 x 720), one frame each.
    void press(int id, float x, float y = kY) { send(InputEventType::PointerDown, id, {x, y}); }
    void move(int id, float x, float y = kY) { send(InputEventType::PointerMove, id, {x, y}); }
    void release(int id, float x, float y = kY) { send(InputEventType::PointerUp, id, {x, y}); }
    void key(std::string_view name, bool down) {
        ui->feed(InputEvent::key(down, name));
        world.tick();
    }
    void pad(std::string_view name, bool down) {
        InputEvent e =
            InputEvent::of(down ? InputEventType::GamepadButtonDown : InputEventType::GamepadButtonUp);
        e.setName(name);
        ui->feed(e);
        world.tick();
    }
    void stickAxis(float x) {
        ui->feed(InputEvent::padAxis(0, "leftx", x));
        world.tick();
    }
    float knobX() const { return knob->position().x; }
    // Canvas-world x of a canvas pixel x.
    static float worldX(float canvasX) { return (canvasX - 640) / 100; }

    World world;
    UiSystem* ui = nullptr;
    Clicks* clicks = nullptr;
    GameObject* canvas = nullptr;
    GameObject* area = nullptr;
    GameObject* knob = nullptr;
    JoyStickNew* joy = nullptr;
    Stick* stick = nullptr;
    BattleKeys* keys = nullptr;
    Button* skill[5]{};
    Button* pause = nullptr;
    UIButtonScalse* scaler = nullptr;

private:
    // On the canvas, `at` is the centre in canvas pixels; inside the area, the
    // centre's offset from the area's bottom-left corner.
    GameObject* widget(GameObject* parent, const std::string& name, Vec2 at, Vec2 size) {
        GameObject* o = world.createObject(name, parent);
        auto* w = o->addComponent<RectWidget>();
        const bool onCanvas = parent == canvas;
        w->setAnchors(onCanvas ? Vec2{0, 1} : Vec2{0, 0}, onCanvas ? Vec2{0, 1} : Vec2{0, 0});
        w->setSize(size);
        w->setAnchoredPosition(onCanvas ? Vec2{at.x, -at.y} : at);
        o->addComponent<Image>();
        return o;
    }
    GameObject* point(const std::string& name, float x) {
        GameObject* o = world.createObject(name, area);
        o->setLocalPosition({x, 0, 0});
        return o;
    }
    Button* button(const std::string& name, Vec2 centre, GameObject* target) {
        auto* b = widget(canvas, name, centre, {60, 60})->addComponent<Button>();
        b->addAction({target, "Click", name});
        return b;
    }
    void send(InputEventType t, int id, Vec2 canvasPx) {
        ui->feed(InputEvent::pointer(t, id, canvasPx)); // window and canvas coincide at 1280 x 720
        world.tick();
    }
};

} // namespace gb::test
