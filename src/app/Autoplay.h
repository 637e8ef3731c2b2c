#pragma once
// The built-in player (--autoplay): it plays through the game's own input
// path, pressing the keys a player would (the first key of each action in
// the binding table). In a battle it runs at the nearest monster or boss
// still standing, fights it, uses its skills now and then, jumps over what
// stops it, and walks on to the next gate when a wave is cleared. It jumps
// over shots flying at it and arrows lying in its way, over a boss's charge
// and its blasts on the ground (holding its swing when one is coming, so
// that it is free to jump), and steps off the spot an arrow is aimed at.

#include "app/AutoplayDangers.h"
#include "heroes/controls/KeyBindings.h"
#include "platform/core/Math.h"

#include <functional>
#include <string>
#include <vector>

namespace gb {

class World;
class GameObject;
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
    GameObject* nearestFoe(World& world, Vec3 hero);

    KeyFn key_;
    bool left_ = false, right_ = false;
    std::string tapped_; // the key released on the next frame
    double nextAttack_ = 0, nextSkill_ = 4, nextJumpCheck_ = 0;
    double holdUntil_ = -10;     // its swing held until then, to be free to jump
    double sidestepUntil_ = -10; // running off an arrow's spot until then
    float lastX_ = 0;
    int skillTurn_ = 0;
    DangerWatch dangers_;
    std::vector<IHealthEnemy*> foes_; // kept between frames
};

} // namespace gb
