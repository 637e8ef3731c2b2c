#pragma once
// A game controller made in software (SDL's virtual joystick, laid out as a
// standard pad with every button and axis), for input scripts and tests: it
// plugs in like a real pad, goes through the same mapping and the same
// events, and is pulled out when destroyed.
//
// Set values reach the game at the next Input::pump(). Pump once after
// attaching, before setting anything, so the game has opened the pad.

#include <memory>
#include <string>
#include <string_view>

namespace gb {

class VirtualPad {
public:
    // Plugs a pad in; nullptr with the reason in `error` when SDL cannot.
    static std::unique_ptr<VirtualPad> attach(std::string_view name, std::string& error);
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    // By SDL's names (PadNames.h); false for an unknown name.
    bool setButton(std::string_view button, bool down);
    // Sticks -1..1, triggers 0..1 (less is at rest); false for an unknown name.
    bool setAxis(std::string_view axis, float value);

    // The pad's id in input events.
    int id() const { return id_; }
    // The pad's GUID as controller mapping files name it.
    std::string guid() const;

private:
    VirtualPad() = default;
    struct Joystick;
    std::unique_ptr<Joystick> joystick_;
    int id_ = -1;
    bool subsystem_ = false;
};

} // namespace gb
