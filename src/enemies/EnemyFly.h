#pragma once
// The flying monster: it hovers (its body carries no weight), bobs up and
// down without end, walks the air toward the hero in its standing animation,
// and never backs off. By kind it summons an object at `posSummon` and
// flings it at the hero (`summon`), dives through the hero's position and
// out the other side with its hit volume open (`plunge`), heals the walkers
// and mutants on the field (`buff`), or throws a fresh object at the hero
// (`summon2`). Knocked back on every fourth hit it survives, else only by
// skill 3; a knock-back also ends what it summoned or threw last.

#include "enemies/Monster.h"
#include "platform/tween/Tween.h"

namespace gb {

class EnemyFly : public Monster {
    GB_COMPONENT(EnemyFly)
public:
    enum class Loai { summon = 0, plunge = 1, buff = 2, summon2 = 3 };

    TemplateRef ObSummon; // what it summons or throws
    ObjectRef posSummon;  // where the summoned object appears
    Loai loai = Loai::summon;
    TweenHandle moveTween;      // the endless bobbing
    Vec2 followThroughPosition; // where a dive ends
    ObjectRef ObInstan;         // the object summoned or thrown last

    EnemyFly() { anim_Move = "stand"; }
    void fields(Fields& f) override;
    void awake() override;

    Routine AttackOrMove2();
    // Starts the bobbing: the world y to -0.36 and back, a second each way.
    void moveLoop();
    void CheckDirection();

protected:
    void firstFrameDone() override;
    Routine attack() override { return AttackOrMove2(); }
    void onAnimationEvent(std::string_view event) override;
    void knockBackOnHit(int skill) override { countHitsToKnockBack(skill); }
    void attackCutShort() override;
    // A dive runs on through a knock-back and closes its hit volume at the hero.
    bool knockBackEndsSlides() const override { return false; }

private:
    Routine dive(float d);
    // Throws `o` from posSummon at the hero.
    void fling(GameObject* o, float impulse);
};

} // namespace gb
