#pragma once
// A dialog's shared look and behaviour: an alpha multiplying everything
// below it, whether the buttons below react, and whether pointers can hit
// anything below it at all. Groups above an object multiply.
//
// RectMask clips what its children draw, and where they can be hit, to its
// own rectangle (the viewport of a scroll view).

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace gb {

class CanvasGroup : public Component {
    GB_COMPONENT(CanvasGroup)
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    void fields(Fields& f) override {
        f("alpha", alpha)("interactable", interactable)("blocksRaycasts", blocksRaycasts);
    }
};

class RectMask : public Component {
    GB_COMPONENT(RectMask)
};

// Product of the enabled groups' alpha from the object up.
float groupAlpha(const GameObject& o);
// False when an enabled group at or above the object is not interactable.
bool groupInteractable(const GameObject& o);

} // namespace gb
