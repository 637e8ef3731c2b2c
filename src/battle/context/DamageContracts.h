#pragma once
// The two ways to be hurt. A scene object can be hit when one of its
// components implements one of them; hit boxes find them on the object
// their volume touches.

namespace gb {

class IHealthEnemy {
public:
    virtual ~IHealthEnemy() = default;
    // `heath`: the raw damage of the hit; `skill`: the hit kind of the box (0-3).
    virtual void TakeDamage(int heath, int skill) = 0;
};

class IHealthPlayer {
public:
    virtual ~IHealthPlayer() = default;
    // `health`: the raw damage, before the hero's defence.
    virtual void TakeDamagePlayer(int health) = 0;
};

} // namespace gb
