/*
 * Tracks, for each action, which keys, pad buttons and pad axes hold it, and reports only the
 * changes between none and some. feed turns an event into holder numbers through the binding table
 * and adds or removes them with set; a pulled pad or a lost focus removes many at once through
 * dropIf. Both work on slots_, where the first count entries of a slot are live, in no fixed
 * order.
 */
#include "heroes/controls/HeldActions.h"

#include <algorithm>

namespace gb {
namespace {

// A holder is the source's kind in the top bits, then the pad's id, then
// which of the binding's keys or buttons it is.
enum : std::uint32_t { kKey = 1u << 28, kPadButton = 2u << 28, kPadAxis = 3u << 28, kKindMask = 0xFu << 28 };

// The low four bits stay free for the key or button index: button 1 of pad 2 is 0x20000021.
std::uint32_t padBits(int pad) {
    return (static_cast<std::uint32_t>(pad) & 0xFFFFFu) << 4;
}

template <std::size_t N> int indexIn(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (!names[i].empty() && names[i] == name) return static_cast<int>(i);
    return -1;
}

} // namespace

void HeldActions::set(Action a, std::uint32_t holder, bool on, Changes& out) {
    Slot& s = slots_[static_cast<std::size_t>(a)];
    auto* end = s.holders.begin() + s.count;
    auto* at = std::find(s.holders.begin(), end, holder);
    const bool was = s.count > 0;
    // A repeated key-down finds its holder listed and changes nothing. With "a" and "left" both
    // down, RunLeft has two holders; letting go of "a" leaves one, so no release is reported. A
    // seventh holder is ignored.
    if (on && at == end && s.count < s.holders.size()) {
        s.holders[s.count++] = holder;
    } else if (!on && at != end) {
        *at = s.holders[--s.count];
    }
    const bool now = s.count > 0;
    if (was != now && out.count < out.list.size()) out.list[out.count++] = {a, now};
}

bool HeldActions::holds(Action a, std::uint32_t holder) const {
    const Slot& s = slots_[static_cast<std::size_t>(a)];
    return std::find(s.holders.begin(), s.holders.begin() + s.count, holder) != s.holders.begin() + s.count;
}

template <class Pred> void HeldActions::dropIf(Pred pred, Changes& out) {
    for (Action a : among_) {
        Slot& s = slots_[static_cast<std::size_t>(a)];
        const bool was = s.count > 0;
        std::uint8_t kept = 0;
        // Compacts in place; kept never passes i, so no holder is overwritten before it is read.
        for (std::uint8_t i = 0; i < s.count; ++i)
            if (!pred(s.holders[i])) s.holders[kept++] = s.holders[i];
        s.count = kept;
        if (was && kept == 0 && out.count < out.list.size()) out.list[out.count++] = {a, false};
    }
}

HeldActions::Changes HeldActions::feed(const InputEvent& e) {
    using T = InputEventType;
    Changes out;
    switch (e.type) {
    case T::KeyDown:
    case T::KeyUp:
        for (Action a : among_) {
            if (const int k = indexIn(bindingOf(a).keys, e.name()); k >= 0)
                set(a, kKey | static_cast<std::uint32_t>(k), e.type == T::KeyDown, out);
        }
        break;
    case T::GamepadButtonDown:
    case T::GamepadButtonUp:
        for (Action a : among_) {
            if (const int b = indexIn(bindingOf(a).padButtons, e.name()); b >= 0) {
                set(a, kPadButton | padBits(e.id) | static_cast<std::uint32_t>(b),
                    e.type == T::GamepadButtonDown, out);
            }
        }
        break;
    case T::GamepadAxis:
        for (Action a : among_) {
            const PadAxisBinding& axis = bindingOf(a).padAxis;
            if (axis.axis.empty() || axis.axis != e.name()) continue;
            const std::uint32_t holder = kPadAxis | padBits(e.id);
            // The side makes the wanted direction positive: -0.5 on leftx leans 0.5 for left and
            // -0.5 for right. With the menus' travel, a lean of 0.3 keeps a held direction but
            // does not start one.
            const float lean = e.value * static_cast<float>(axis.side);
            set(a, holder, lean > (holds(a, holder) ? stick_.letGo : stick_.hold), out);
        }
        break;
    case T::GamepadDisconnected: {
        const std::uint32_t pad = padBits(e.id);
        dropIf(
            [pad](std::uint32_t h) {
                // The kind must be tested too: a key's holder has zero pad bits and would
                // otherwise pass for pad 0.
                const std::uint32_t kind = h & kKindMask;
                return (kind == kPadButton || kind == kPadAxis) && (h & (0xFFFFFu << 4)) == pad;
            },
            out);
        break;
    }
    case T::FocusLost:
        return releaseAll();
    default:
        break;
    }
    return out;
}

HeldActions::Changes HeldActions::releaseAll() {
    Changes out;
    dropIf([](std::uint32_t) { return true; }, out);
    return out;
}

} // namespace gb
