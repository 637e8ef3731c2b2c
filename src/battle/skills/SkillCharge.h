#pragma once
// The three skill buttons' charging: a skill asked for with enough mana
// pays its cost, locks its button for its cooldown and shows the cooldown as
// a draining overlay and a countdown; without enough mana it only says so.

#include "battle/context/CombatNumbers.h"
#include "platform/core/Routine.h"

namespace gb {

class BattleFeedback;
class Component;
class Fields;
class Hud;
class ManaPool;

struct SkillFields {
    float time1 = 0, time2 = 0, time3 = 0; // cooldown left on buttons 1-3, seconds
    int hoiSkillCalls = 0;                 // skills asked for, for tests and the built-in player

    void visitSkills(Fields& f);
};

class SkillCharge {
public:
    SkillCharge(Component& owner, SkillFields& state, const CombatNumbers& numbers, ManaPool& mana, Hud& hud,
                BattleFeedback& feedback)
        : owner_(owner), s_(state), n_(numbers), mana_(mana), hud_(hud), feedback_(feedback) {}

    // Skill 1, 2 or 3 asked for by the hero; anything else does nothing.
    void HoiSkill(int idskill);

private:
    Routine countdown(int n);
    float& remaining(int n);

    Component& owner_;
    SkillFields& s_;
    const CombatNumbers& n_;
    ManaPool& mana_;
    Hud& hud_;
    BattleFeedback& feedback_;
};

} // namespace gb
