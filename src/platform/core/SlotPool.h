#pragma once
// Slots addressed by index and checked by generation: the store behind the
// engine's weak handles (objects and components, routines, tweens, textures).
// A handle names a slot and the generation it was handed out in; letting the
// slot go moves its generation on, so every handle to it reads as empty from
// then on, also once the slot holds something else. Index 0 is never handed
// out, so a zero handle means "none". The slot let go last is reused first;
// once the pool has grown, taking and letting go allocate nothing.

#include <cstdint>
#include <deque>
#include <type_traits>
#include <utility>
#include <vector>

namespace gb {

struct SlotId {
    std::uint32_t index = 0; // 0 is "none"
    std::uint32_t generation = 0;
    constexpr bool operator==(const SlotId&) const = default;
};

// `Stable`: values never move as the pool grows (for values that others
// point into).
template <class T, bool Stable = false> class SlotPool {
public:
    SlotPool() : entries_(1) {}

    // A slot now holding `value`.
    SlotId take(T value = T{}) {
        std::uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<std::uint32_t>(entries_.size());
            entries_.emplace_back();
        }
        Entry& e = entries_[index];
        e.value = std::move(value);
        e.live = true;
        return {index, e.generation};
    }

    // Lets the slot go and resets its value; a stale handle changes nothing.
    bool release(SlotId id) {
        if (!get(id)) return false;
        Entry& e = entries_[id.index];
        e.value = T{};
        e.live = false;
        ++e.generation;
        free_.push_back(id.index);
        return true;
    }

    // The value behind a handle, or nullptr when the handle is stale or none.
    T* get(SlotId id) {
        if (id.index == 0 || id.index >= entries_.size()) return nullptr;
        Entry& e = entries_[id.index];
        return e.live && e.generation == id.generation ? &e.value : nullptr;
    }
    const T* get(SlotId id) const { return const_cast<SlotPool*>(this)->get(id); }

    // Walking the pool: slots 1 to size() - 1, each live or let go (a let-go
    // slot holds a reset value).
    std::uint32_t size() const { return static_cast<std::uint32_t>(entries_.size()); }
    T& at(std::uint32_t index) { return entries_[index].value; }
    const T& at(std::uint32_t index) const { return entries_[index].value; }
    bool live(std::uint32_t index) const { return entries_[index].live; }
    // The handle of a live slot.
    SlotId idAt(std::uint32_t index) const { return {index, entries_[index].generation}; }

private:
    struct Entry {
        T value{};
        std::uint32_t generation = 1;
        bool live = false;
    };
    std::conditional_t<Stable, std::deque<Entry>, std::vector<Entry>> entries_;
    std::vector<std::uint32_t> free_;
};

} // namespace gb
