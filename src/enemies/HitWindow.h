#pragma once
// On a hit volume below a character: the volume's trigger is on only while
// the character's skeleton plays `animation` between `from` and `to`
// seconds into it. For blows that live in an animation's motion rather than
// in its events (the blood seeker's scythe), so the code of the character
// need not know them.

#include "platform/core/Component.h"

#include <string>

namespace gb {

class SkeletonAnimation;

class HitWindow : public Component {
    GB_COMPONENT(HitWindow)
public:
    std::string animation;
    float from = 0, to = 1;

    void fields(Fields& f) override;
    void start() override;
    void lateUpdate() override;

private:
    ComponentRef<SkeletonAnimation> skeleton_;
};

} // namespace gb
