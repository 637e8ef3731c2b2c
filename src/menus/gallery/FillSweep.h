#pragma once
// Fills the object's image from empty to full over `period` seconds, holds
// it full for `hold` seconds, and starts over: the showcase's fill demo.
// Starts at `phase` (0..1 of the sweep) so neighbouring images differ.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace gb {

class FillSweep : public Component {
    GB_COMPONENT(FillSweep)
public:
    float period = 2.5f;
    float hold = 0.5f;
    float phase = 0;

    void fields(Fields& f) override { f("period", period)("hold", hold)("phase", phase); }
    void start() override;
    void update() override;

private:
    void apply();
    float time_ = 0;
};

} // namespace gb
