#pragma once
// A shot that the shooter pushes: it flies by its body alone and ends at its
// first touch of the hero or the ground, leaving its impact effect there for
// 2 s. Anything else it passes through. Damage comes from the hit box on its
// template.

#include "platform/core/AssetRefs.h"
#include "platform/core/Component.h"

namespace gb {

class BulletEnemy : public Component {
    GB_COMPONENT(BulletEnemy)
public:
    TemplateRef FXCollision; // the impact effect

    void fields(Fields& f) override;
    void awake() override;
    void onTriggerEnter(Collider2D& other) override;
};

} // namespace gb
