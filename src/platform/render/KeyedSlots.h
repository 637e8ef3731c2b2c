#pragma once
// Values kept by a string key in slots that are reused with their keys' storage, found through
// an open-addressed table: once grown, adding and removing allocate nothing (a map node and a
// copy of the key for every new string would).

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gb {

template <class V> class KeyedSlots {
public:
    KeyedSlots() : table_(64, 0) {}

    // The slot holding key, or -1.
    int find(std::string_view key) const {
        for (std::size_t i = home(key);; i = next(i)) {
            const int s = table_[i];
            if (s == 0) return -1;
            if (slots_[static_cast<std::size_t>(s - 1)].key == key) return s - 1;
        }
    }

    // Adds a key not held yet; returns its slot.
    int add(std::string_view key, V value) {
        if (static_cast<std::size_t>(live_ + 1) * 2 > table_.size()) rehash(table_.size() * 2);
        int s = 0;
        if (!free_.empty()) {
            s = free_.back();
            free_.pop_back();
        } else {
            s = static_cast<int>(slots_.size());
            slots_.emplace_back().key.reserve(kKeyRoom);
            free_.reserve(slots_.size());
        }
        Slot& slot = slots_[static_cast<std::size_t>(s)];
        slot.key.assign(key);
        slot.value = std::move(value);
        slot.live = true;
        place(s);
        ++live_;
        return s;
    }

    void remove(int s) {
        std::size_t hole = home(slots_[static_cast<std::size_t>(s)].key);
        while (table_[hole] != s + 1)
            hole = next(hole);
        // Later keys of the same run move back into the hole unless that would put them before
        // their home, so a search never meets a gap before its key.
        for (std::size_t j = next(hole); table_[j] != 0; j = next(j)) {
            const std::size_t h = home(slots_[static_cast<std::size_t>(table_[j] - 1)].key);
            if (((j - h) & mask()) >= ((j - hole) & mask())) {
                table_[hole] = table_[j];
                hole = j;
            }
        }
        table_[hole] = 0;
        Slot& slot = slots_[static_cast<std::size_t>(s)];
        slot.live = false;
        slot.value = V{};
        free_.push_back(s);
        --live_;
    }

    V& operator[](int s) { return slots_[static_cast<std::size_t>(s)].value; }
    // Slots 0 to slotCount() - 1, each live or free.
    int slotCount() const { return static_cast<int>(slots_.size()); }
    bool live(int s) const { return slots_[static_cast<std::size_t>(s)].live; }
    int size() const { return live_; }

private:
    static constexpr std::size_t kKeyRoom = 64;
    struct Slot {
        std::string key;
        V value{};
        bool live = false;
    };

    std::size_t mask() const { return table_.size() - 1; }
    std::size_t home(std::string_view key) const { return std::hash<std::string_view>{}(key)&mask(); }
    std::size_t next(std::size_t i) const { return (i + 1) & mask(); }
    void place(int s) {
        std::size_t i = home(slots_[static_cast<std::size_t>(s)].key);
        while (table_[i] != 0)
            i = next(i);
        table_[i] = s + 1;
    }
    void rehash(std::size_t size) {
        table_.assign(size, 0);
        for (int s = 0; s < slotCount(); ++s)
            if (live(s)) place(s);
    }

    std::vector<Slot> slots_;
    std::vector<int> free_;
    std::vector<int> table_; // a slot + 1, or 0 for none; a power of two long
    int live_ = 0;
};

} // namespace gb
