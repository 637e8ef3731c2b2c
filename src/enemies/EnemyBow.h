#pragma once
// The ranged monster. Eight times in nine it attacks, once in nine it backs
// off. The archer (`arrow`) and the gunners (`gun`, `twoGun`) shoot what their
// attack animation's events ask for: "Tenban_atk" or "atk_ban" lays an arrow
// at `posShoot` that flies its own arc, "atk" and "atk1" fire a shot pushed
// from `posShoot`, "atk2" one from `posShoot2`. The `fire` kind shows its
// first child (a flame with its own hit box) for the attack instead, and
// ignores "atk". Knocked back on every fourth hit it survives, else only by
// skill 3; never healed by the others.

#include "enemies/Monster.h"

#include <string>

namespace gb {

class EnemyBow : public Monster {
    GB_COMPONENT(EnemyBow)
public:
    enum class Loai { arrow = 0, gun = 1, twoGun = 2, fire = 3 };

    ObjectRef posShoot;  // muzzle of the first weapon
    ObjectRef posShoot2; // muzzle of the second weapon
    TemplateRef arrow;   // what every kind of archer shoots
    Loai loai = Loai::arrow;
    ObjectRef obj; // the projectile spawned last

    void fields(Fields& f) override;
    void animationsPlayed(std::vector<Use>& out) const override;

    Routine AttackOrMove2();

protected:
    void firstFrameDone() override;
    Routine attack() override { return AttackOrMove2(); }
    void onAnimationEvent(std::string_view event) override;
    void knockBackOnHit(int skill) override { countHitsToKnockBack(skill); }

private:
    // A new projectile at `muzzle`, pushed toward where the archer faces when `pushed`.
    void shoot(const ObjectRef& muzzle, bool pushed);
    void showFire(bool shown);
};

} // namespace gb
