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

// How far a stick must lean to hold an action, and how far back it must come
// to let go, as a share of its travel past the dead zone (0: any lean).
struct StickTravel {
    float hold = 0;
    float letGo = 0;
};
// The menus take one step per push: a stick holds a direction from well over
// a third of its travel and lets go only near the centre, so a lean off the
// line, a tremble under the thumb or the spring back past the centre is no
// second step.
inline constexpr StickTravel kMenuStickTravel{0.4f, 0.2f};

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

    explicit HeldActions(std::span<const Action> among, StickTravel stick = {})
        : among_(among), stick_(stick) {}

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
    bool holds(Action a, std::uint32_t holder) const;
    template <class Pred> void dropIf(Pred pred, Changes& out);

    std::span<const Action> among_;
    StickTravel stick_;
    std::array<Slot, kActionCount> slots_{};
};

} // namespace gb
