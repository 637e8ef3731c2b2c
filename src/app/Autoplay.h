#pragma once
// The built-in player (--autoplay): it plays through the game's own input
// path, pressing the keys a player would (the first key of each action in
// the binding table). In a battle it runs at the nearest
// monster, fights, jumps over what stops it, uses its skills now and then,
// and walks on to the next gate when a wave is cleared.

#include "heroes/controls/KeyBindings.h"
#include "platform/core/Math.h"

#include <functional>
#include <string>
#include <vector>

namespace gb {

class World;
class IHealthEnemy;

class Autoplay {
public:
    using KeyFn = std::function<void(const std::string& key, bool down)>;
    explicit Autoplay(KeyFn key) : key_(std::move(key)) {}
    // Decides this frame's presses; call before each logic frame.
    void step(World& world);

private:
    void hold(Action run, bool down);
    void tap(Action a);
    void releaseAll();

    KeyFn key_;
    bool left_ = false, right_ = false;
    std::string tapped_; // the key released on the next frame
    double nextAttack_ = 0, nextSkill_ = 4, nextJumpCheck_ = 0;
    float lastX_ = 0;
    int skillTurn_ = 0;
    std::vector<IHealthEnemy*> enemies_; // reused from frame to frame
};

} // namespace gb
