#pragma once
// The ordinary melee monster: walks to the hero and, once the hero is in
// reach, attacks three times in four (its attack animation's "atk", "atk1"
// and "atk2" events open its hit volume for 0.2 s) or backs off once in four.
// Staggers on one hit in six; skills 1 and 3 always knock it back. Healed by
// the healing flier.

#include "enemies/Monster.h"

#include <string>

namespace gb {

class EnemyWalk : public Monster {
    GB_COMPONENT(EnemyWalk)
public:
    float speedMove = 1; // playback rate outside attacks
    float SpeedAtk = 1;  // playback rate of the attack animation

    void fields(Fields& f) override;
    void animationsPlayed(std::vector<Use>& out) const override;

    Routine AttackOrMove2();
    Routine TurnOnBoxAtk();

protected:
    bool copiesBaseHealthAtCreation() const override { return true; }
    bool healedByOthers() const override { return true; }
    void firstFrameDone() override;
    Routine attack() override { return AttackOrMove2(); }
    void onAnimationEvent(std::string_view event) override;
    void knockBackOnHit(int skill) override { rollStagger(skill, true); }

private:
    void setPlaybackRate(float rate);
};

} // namespace gb
