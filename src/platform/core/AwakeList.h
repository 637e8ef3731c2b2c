#pragma once
// The live instances of one component class that have woken, in every world, in no order: a
// class that the game looks for every frame (canvases, monsters) keeps itself here, so finding
// them walks these instead of every object of the world. The class adds itself in awake() (once,
// however often it wakes) and takes itself out in its destructor; users check the world and the
// object's state.

#include <algorithm>
#include <span>
#include <vector>

namespace gb {

template <class T> class AwakeList {
public:
    static void add(T* t) {
        if (std::find(list().begin(), list().end(), t) == list().end()) list().push_back(t);
    }
    static void remove(T* t) { std::erase(list(), t); }
    static std::span<T* const> all() { return list(); }

private:
    static std::vector<T*>& list() {
        static std::vector<T*> instances;
        return instances;
    }
};

} // namespace gb
