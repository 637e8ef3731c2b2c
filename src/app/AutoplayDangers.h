#pragma once
// What the built-in player watches for in a battle, so that it can get out of
// the way in time: shots flying at the hero (bullets, thrown skulls and
// rocks, a boss's flames) and arrows resting in its way, which it jumps; an
// arrow aimed at where it stands, which it steps away from (an arrow lands on
// the spot it was aimed at and stays there: jumping on the spot would land on
// it); a boss charging at it along the ground, and a boss's blast about to
// hit the ground around it, which it jumps.

#include "platform/core/Math.h"

#include <vector>

namespace gb {

class World;
class GameObject;
class Arrow;
class BulletEnemy;
class Boss;

struct Danger {
    bool soon = false;    // jump now, or be hit
    bool near = false;    // something is coming: keep free to jump (do not start a swing)
    bool aimedAt = false; // an arrow will land where the hero stands: step off the spot
};

class DangerWatch {
public:
    // `walk` is the way the hero is running (-1, 0 or +1).
    Danger look(World& world, const GameObject& hero, float walk);

private:
    void shots(World& world, Vec3 hero, Danger& d);
    void arrows(World& world, Vec3 hero, float walk, Danger& d);
    void bosses(World& world, Vec3 hero, Danger& d);

    // Kept between frames so that looking allocates nothing.
    std::vector<BulletEnemy*> bullets_;
    std::vector<Arrow*> arrows_;
    std::vector<Boss*> bosses_;
};

} // namespace gb
