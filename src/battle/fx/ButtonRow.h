#pragma once
// A row of buttons that stays centred whichever of them are shown: the
// shown children stand `spacing` canvas pixels apart, centre to centre,
// around the row's own centre (the end dialog offers Next only when there
// is a next level). Laid out after every frame in which the shown set
// changed.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

#include <cstdint>

namespace gb {

class ButtonRow : public Component {
    GB_COMPONENT(ButtonRow)
public:
    float spacing = 150;

    void fields(Fields& f) override;
    void onEnable() override { shown_ = ~0u; }
    void lateUpdate() override;

private:
    std::uint32_t shown_ = ~0u; // which children were shown at the last layout
};

} // namespace gb
