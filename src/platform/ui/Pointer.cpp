/*
 * Keeps one process-wide list of live key listeners; constructors append, destructors erase, and
 * either can invalidate a span handed out earlier.
 */
#include "platform/ui/Pointer.h"

#include <algorithm>
#include <vector>

namespace gb {
namespace {
std::vector<KeyListener*>& listeners() {
    static std::vector<KeyListener*> all;
    return all;
}
} // namespace

KeyListener::KeyListener() {
    listeners().push_back(this);
}

KeyListener::~KeyListener() {
    std::erase(listeners(), this);
}

std::span<KeyListener* const> KeyListener::all() {
    return listeners();
}

} // namespace gb
