#pragma once
// A panel that pops in each time it is shown: its scale grows from `from` to
// what it was laid out with, overshooting a little (out-back), on real time
// so it also plays while the game is paused.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace gb {

class PopIn : public Component {
    GB_COMPONENT(PopIn)
public:
    float from = 0.6f;
    float duration = 0.35f; // real seconds

    void fields(Fields& f) override;
    void awake() override;
    void onEnable() override;
    void update() override;

private:
    Vec3 full_{1, 1, 1};
    float t_ = 0;
    bool running_ = false;
};

} // namespace gb
