#pragma once
// One input happening, as the game sees it: no SDL types, no allocation.

#include "platform/core/Math.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace gb {

enum class InputEventType : std::uint8_t {
    PointerDown,
    PointerMove,
    PointerUp,
    KeyDown,
    KeyUp,
    GamepadButtonDown,
    GamepadButtonUp,
    GamepadAxis,         // name: the axis (leftx, lefty, rightx, righty, lefttrigger, righttrigger)
    GamepadConnected,    // id: the pad; value: how many pads are connected now
    GamepadDisconnected, // id: the pad; value: how many pads are still connected
    FocusLost,
    FocusGained,
    Resized, // size holds the new window size
    Quit,
};

struct InputEvent {
    InputEventType type = InputEventType::Quit;
    // Pointer events: 0 for the mouse, 1, 2, ... for touch fingers.
    // Gamepad events: the controller's id.
    int id = 0;
    Vec2 position; // pointer events: window coordinates
    Vec2 size;     // Resized: window width and height
    // GamepadAxis: sticks -1..1, triggers 0..1, both with the dead zone
    // taken out (0 inside it, then rescaled so full travel still gives 1).
    float value = 0;
    std::array<char, 32> nameBuffer{}; // key, gamepad button or axis, lower case

    std::string_view name() const { return {nameBuffer.data()}; }
    void setName(std::string_view n) {
        nameBuffer.fill('\0');
        const std::size_t len = std::min(n.size(), nameBuffer.size() - 1);
        for (std::size_t i = 0; i < len; ++i) {
            const char c = n[i];
            nameBuffer[i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        }
    }

    static InputEvent pointer(InputEventType type, int id, Vec2 position) {
        InputEvent e;
        e.type = type;
        e.id = id;
        e.position = position;
        return e;
    }
    static InputEvent key(bool down, std::string_view name) {
        InputEvent e;
        e.type = down ? InputEventType::KeyDown : InputEventType::KeyUp;
        e.setName(name);
        return e;
    }
    static InputEvent padButton(bool down, int pad, std::string_view name) {
        InputEvent e;
        e.type = down ? InputEventType::GamepadButtonDown : InputEventType::GamepadButtonUp;
        e.id = pad;
        e.setName(name);
        return e;
    }
    static InputEvent padAxis(int pad, std::string_view name, float value) {
        InputEvent e;
        e.type = InputEventType::GamepadAxis;
        e.id = pad;
        e.value = value;
        e.setName(name);
        return e;
    }
    static InputEvent of(InputEventType type) {
        InputEvent e;
        e.type = type;
        return e;
    }
};

} // namespace gb
