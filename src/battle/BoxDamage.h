#pragma once
// Hit boxes: a trigger volume that, when it starts to overlap something that
// can be hurt, hands it the damage of its kind from the battle's numbers.

#include "platform/core/Component.h"

namespace gb {

// On the hero's hit boxes and effects: 0 normal attack, 1-3 skills 1-3.
class BoxDamage : public Component {
    GB_COMPONENT(BoxDamage)
public:
    int skill = 0;
    void fields(Fields& f) override;
    void onTriggerEnter(Collider2D& other) override;
};

// On enemy hit boxes and projectiles: 0 melee, 1 weak hit, 2 shot, 3 boss.
class BoxDamagePlayer : public Component {
    GB_COMPONENT(BoxDamagePlayer)
public:
    int Loai = 0;
    void fields(Fields& f) override;
    void onTriggerEnter(Collider2D& other) override;
};

} // namespace gb
