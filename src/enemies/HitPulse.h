#pragma once
// On a blast's hit volume: its trigger is on only for the first `time`
// seconds after each time the blast is shown, so the flash hurts and the
// smoke that lingers after it does not.

#include "platform/core/Component.h"

namespace gb {

class HitPulse : public Component {
    GB_COMPONENT(HitPulse)
public:
    float time = 0.25f;

    void fields(Fields& f) override;
    void onEnable() override;

private:
    Routine closeLater();
    void setOpen(bool open);
};

} // namespace gb
