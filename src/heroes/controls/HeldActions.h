#pragma once
// Which actions of one set (the battle's, the menus') are held now, read
// from key, pad and focus events through the binding table. Any number of
// keys and pads may hold an action at once: it goes down with the first and
// up with the last, so the keyboard and a pad, or two pads, never double a
// press. A pad pulled out lets go of whatever it held, and so does a lost
// window focus (keys let go while away never report it).

#include "heroes/controls/KeyBindings.h"
#include "platform/input/InputEvent.h"

#include <array>
#include <cstdint>
#include <span>

namespace gb {

class HeldActions {
public:
    struct Change {
        Action action;
        bool down;
    };
    // What one event changed; at most a few actions.
    struct Changes {
        std::array<Change, 8> list{};
        std::size_t count = 0;
        const Change* begin() const { return list.data(); }
        const Change* end() const { return list.data() + count; }
    };

    explicit HeldActions(std::span<const Action> among) : among_(among) {}

    Changes feed(const InputEvent& e);
    // Lets go of everything.
    Changes releaseAll();
    bool held(Action a) const { return slots_[static_cast<std::size_t>(a)].count > 0; }

private:
    // Who holds an action: a key, a pad's button or a pad's axis, each one
    // number (see the .cpp).
    struct Slot {
        std::array<std::uint32_t, 6> holders{};
        std::uint8_t count = 0;
    };
    void set(Action a, std::uint32_t holder, bool on, Changes& out);
    template <class Pred> void dropIf(Pred pred, Changes& out);

    std::span<const Action> among_;
    std::array<Slot, kActionCount> slots_{};
};

} // namespace gb
