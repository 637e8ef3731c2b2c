#pragma once
// The built-in player (--autoplay): it plays through the game's own input
// path, pressing the keys a player would. In a battle it runs at the nearest
// monster, fights, jumps over what stops it, uses its skills now and then,
// and walks on to the next gate when a wave is cleared.

#include "platform/core/Math.h"

#include <functional>
#include <string>

namespace gb {

class World;

class Autoplay {
public:
    using KeyFn = std::function<void(const std::string& key, bool down)>;
    explicit Autoplay(KeyFn key) : key_(std::move(key)) {}
    // Decides this frame's presses; call before each logic frame.
    void step(World& world);

private:
    void hold(const std::string& key, bool down);
    void tap(const std::string& key);
    void releaseAll();

    KeyFn key_;
    bool left_ = false, right_ = false;
    std::string tapped_; // released on the next frame
    double nextAttack_ = 0, nextSkill_ = 4, nextJumpCheck_ = 0;
    float lastX_ = 0;
    int skillTurn_ = 0;
};

} // namespace gb
