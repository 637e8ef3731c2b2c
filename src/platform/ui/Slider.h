#pragma once
// A horizontal slider: pressing or dragging sets the value from the
// pointer's place along the slide area (the handle's parent, else the fill's
// parent, else the slider itself). The fill widget stretches from the left
// to the value and the handle widget sits at it, both through their anchors.
// Each change runs the on-change actions (those with no argument of their
// own receive the value) and the callbacks.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Pointer.h"

#include <functional>
#include <vector>

namespace gb {

class Slider : public Component, public PointerHandler {
    GB_COMPONENT(Slider)
public:
    float minValue = 0, maxValue = 1;
    bool interactable = true;
    ObjectRef fillRect;
    ObjectRef handleRect;
    std::vector<UiAction> onValueChangedActions;

    void fields(Fields& f) override;
    void dumpExtra(nlohmann::json& out) const override;
    void start() override { refreshVisuals(); }

    float value() const { return value_; }
    // 0..1 between minValue and maxValue.
    float normalizedValue() const;
    void setValue(float v);
    void setValueWithoutNotify(float v);
    void onValueChanged(std::function<void(float)> f) { callbacks_.push_back(std::move(f)); }
    bool isInteractable() const;

    unsigned pointerEvents() const override { return kPointerDown | kDrag; }
    bool usesDragThreshold() const override { return false; }
    void onPointerDown(const PointerEvent& e) override { follow(e); }
    void onDrag(const PointerEvent& e) override { follow(e); }

private:
    void follow(const PointerEvent& e);
    void refreshVisuals();
    float clampValue(float v) const;

    float value_ = 0;
    std::vector<std::function<void(float)>> callbacks_;
};

} // namespace gb
