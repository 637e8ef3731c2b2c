#pragma once
// The input devices: turns SDL's mouse, touch, keyboard, gamepad and window
// events into InputEvents in one queue, which the script player may also feed.
//
// A touch never doubles as a mouse click: SDL's touch-to-mouse and
// mouse-to-touch translations are off, and mouse events SDL makes from touches
// are dropped. The mouse is pointer 0 and reports moves only while its left
// button is held, like a finger; each finger gets the lowest free id from 1.
//
// Game controllers are opened as they are plugged in and closed as they are
// pulled out, each reported (GamepadConnected / GamepadDisconnected with the
// pad's id). Their buttons and axes carry SDL's names; an axis is reported
// per pad when its value, dead zone taken out, changes. SDL knows the
// common controllers; more mappings come from SDL_GAMECONTROLLERCONFIG or a
// mapping file (addControllerMappings).

#include "platform/input/InputEvent.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace gb {

class Input {
public:
    // Starts SDL's event and game-controller subsystems (SDL turns SIGINT
    // and SIGTERM into a Quit event from here on).
    Input();
    Input(Input&&) noexcept;
    Input& operator=(Input&&) noexcept;
    ~Input();

    // The window size that normalised finger positions are scaled to; kept
    // up to date by Resized events.
    void setWindowSize(float width, float height);
    // Whether pads count while no window of the game has the focus. SDL drops
    // their events then, once any window exists: right for a player who has
    // turned to another program, wrong for a headless run, whose hidden
    // window (made for its pictures) never gets the focus.
    void setPadsWithoutFocus(bool on);
    // How far (0..1) a stick or trigger must move before it counts.
    void setDeadZone(float zone) { deadZone_ = zone; }
    // Adds the SDL controller mappings of a file (the format of SDL's
    // gamecontrollerdb.txt) and opens pads they make known. Returns how many
    // mappings were read, or -1 with the reason in `error`.
    int addControllerMappings(const std::filesystem::path& file, std::string& error);

    // Moves every pending SDL event into the queue.
    void pump();
    // Adds an event at the end of the queue.
    void inject(const InputEvent& event);
    // Takes the oldest queued event; false when the queue is empty.
    bool poll(InputEvent& out);

    bool quitRequested() const { return quit_; }
    // The left stick's x as last reported, from whichever pad moved it.
    float stickX() const { return stick_; }
    int connectedGamepads() const;

    struct Devices;

private:
    void translate(const void* sdlEvent);
    int fingerDown(std::int64_t touch, std::int64_t finger);
    int fingerId(std::int64_t touch, std::int64_t finger, bool release);
    Vec2 fingerPosition(float nx, float ny, std::uint32_t windowId) const;
    void padAxis(int pad, int axis, std::int16_t raw);
    void padAdded(int deviceIndex);

    struct Finger {
        std::int64_t touch = 0, finger = 0;
        int id = 0; // 0: free slot
    };

    std::unique_ptr<Devices> devices_;
    std::vector<InputEvent> queue_;
    std::size_t next_ = 0;
    std::array<Finger, 10> fingers_{};
    // Last reported value of each axis, per pad.
    struct PadAxes {
        int pad = 0;
        std::array<float, 6> value{};
    };
    std::vector<PadAxes> padAxes_;
    Vec2 windowSize_{1280, 720};
    float deadZone_ = 0.25f;
    float stick_ = 0;
    bool mouseHeld_ = false;
    bool quit_ = false;
};

} // namespace gb
