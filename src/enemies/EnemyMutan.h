#pragma once
// The mutant: a melee monster that lunges. Three times in four its attack
// opens its hit volume on the animation's "atk" event and carries it 3 units
// forward over 1 s; the volume closes when the attack animation's time is up,
// then it stands for 1.5 s. Once in four it backs off. Staggers on one hit
// in six; only skill 3 always knocks it back. Healed by the healing flier.

#include "enemies/Monster.h"

#include <string>

namespace gb {

class EnemyMutan : public Monster {
    GB_COMPONENT(EnemyMutan)
public:
    void fields(Fields& f) override;
    void animationsPlayed(std::vector<Use>& out) const override;

    Routine AttackOrMove2();

protected:
    bool healedByOthers() const override { return true; }
    Routine attack() override { return AttackOrMove2(); }
    void onAnimationEvent(std::string_view event) override;
    void knockBackOnHit(int skill) override { rollStagger(skill, false); }
};

} // namespace gb
