#pragma once
// An arrow that flies its own arc: from where it was laid to the point the
// hero's fifth child marked when it was shot, in 0.4 s, along a quadratic
// curve whose control point is the midpoint raised by 0.5. Then it rests
// where it landed until it touches the hero or the ground, which ends it.
// Its rotation is never changed. Damage comes from the hit box on its
// template.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace gb {

class Arrow : public Component {
    GB_COMPONENT(Arrow)
public:
    Vec3 posEnd;     // the aim point
    Vec3 posStart;   // where it was spawned
    Vec3 posMiddle;  // the arc's control point
    float count = 0; // progress along the arc, 0 to 1

    void fields(Fields& f) override;
    // Every use from a pool starts a new flight.
    void onEnable() override;
    void update() override;
    void fixedUpdate() override;
    void onTriggerEnter(Collider2D& other) override;

    void ArrowMoveArc();
    // The point of the arc at progress t.
    static Vec3 arcPoint(Vec3 start, Vec3 middle, Vec3 end, float t);

private:
    // The first frame of a flight: aim at the hero as it stands now.
    void aim();
    bool aimed_ = false;
};

} // namespace gb
