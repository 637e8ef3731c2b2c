#pragma once
// Plays a skeleton's animations one after another, for the showcase and the
// art gallery. Works on the object's world skeleton (SkeletonAnimation) or
// its canvas skeleton (SkeletonGraphic). Each animation loops until it has
// run for at least `minSeconds` (whole cycles only), then the next one
// starts; after the last comes the first again. The label object, if any,
// hears "SetText" with labelPrefix + the animation's name (or, when set in
// code, what labelText makes of it).

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

#include <functional>
#include <string>
#include <vector>

namespace gb {

class Skeleton;
class TrackEntry;

class AnimationCycle : public Component {
    GB_COMPONENT(AnimationCycle)
public:
    // Empty: every animation of the skeleton, the standing and moving ones first.
    std::vector<std::string> animations;
    float minSeconds = 1.6f;
    ObjectRef label;
    std::string labelPrefix;
    std::function<std::string(const std::string&)> labelText;

    void fields(Fields& f) override;
    void start() override;
    void update() override;

    // The animation playing now; empty before the first frame or without a skeleton.
    const std::string& current() const;
    // How many animations the cycle goes through.
    std::size_t length() const { return names_.size(); }

private:
    const Skeleton* skeleton() const;
    const TrackEntry* entry() const;
    bool play(std::size_t i);

    std::vector<std::string> names_;
    std::size_t index_ = 0;
    double hold_ = 0; // track time at which the next animation starts
};

} // namespace gb
