#pragma once
// A key cap beside an on-screen button naming the key, or the pad button,
// that does the same (from the binding table): shown while the keyboard or
// a pad was the last thing the player used, with that device's name for it,
// and hidden after a touch. The cap is the object's child 0, its label the
// first text under the cap; the cap widens to fit the label.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

#include <string>

namespace gb {

class KeyHint : public Component {
    GB_COMPONENT(KeyHint)
public:
    std::string action; // as the binding table names it: "Attack", "Skill1", "Jump", "Pause", ...

    void fields(Fields& f) override;
    void start() override;
    void update() override;

private:
    int shown_ = -1; // what the cap shows now, as UiSystem::InputKind; -1 before the first frame
};

} // namespace gb
