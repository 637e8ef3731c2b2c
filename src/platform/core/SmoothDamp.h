#pragma once
// The usual critically damped smoothing toward a target, without a speed
// limit, for a float or a vector. `velocity` carries the motion from step to
// step. It may pass the target; callers decide what passing means for them.

namespace gb {

template <class T> T smoothDampUnclamped(T current, T target, T& velocity, float smoothTime, float dt) {
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const T d = current - target;
    const T k = (velocity + d * omega) * dt;
    velocity = (velocity - k * omega) * e;
    return target + (d + k) * e;
}

} // namespace gb
