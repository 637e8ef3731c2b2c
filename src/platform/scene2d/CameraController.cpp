/*
 * Drives the camera on its object through one cameraStep() per frame. The transition advances
 * first, in real time; then, if game time moves, the zoom, the following and the shake, in that
 * order. addTarget() and removeTarget() set up weight ramps that follow() runs, and targetCentre()
 * turns the weights into a goal point. The object's position carries the following, while shakes
 * go only into the camera's view offset. drawOverlay() paints what the transition still covers.
 */
#include "platform/scene2d/CameraController.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/SmoothDamp.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace gb {
namespace {

// Advanced by every constructor, so controllers get different shakes, and the seeds depend only on
// the order of construction.
std::uint32_t g_shakeSeed = 0x9e3779b9u;
// Frame times summed in float fall a hair short of round durations.
constexpr float kTimeSlack = 1e-4f;

// Returns 0 to 1, and exactly 1 once finished, which callers use as their end test. With a
// duration of 0.8, an elapsed time of 0.79995 already counts as done. A duration of zero or less
// is done at once, which also avoids the division.
float progress(float elapsed, float duration) {
    if (duration <= 0 || elapsed + kTimeSlack >= duration) return 1;
    return std::max(0.f, elapsed / duration);
}

// Critically damped smoothing towards `to`, without a speed limit.
float smoothDamp(float from, float to, float& velocity, float smoothTime, float dt) {
    float r = smoothDampUnclamped(from, to, velocity, smoothTime, dt);
    // Both sides agree when r passed the goal in the direction of travel. Going from 0 to 10, an r
    // of 10.2 becomes 10, and the velocity is dropped so that the next step does not carry on past
    // it.
    if ((to - from > 0) == (r > to) && to != from) { // went past the goal
        r = to;
        velocity = 0;
    }
    return r;
}

} // namespace

CameraController::CameraController() : shakes_(g_shakeSeed += 0x6d2b79f5u) {}

CameraController* CameraController::main() {
    Camera* cam = Camera::main();
    return cam ? cam->gameObject().getComponent<CameraController>() : nullptr;
}

void CameraController::fields(Fields& f) {
    if (f.dumping()) return;
    f("smoothTime", smoothTime)("useBounds", useBounds)("boundsMin", boundsMin)("boundsMax", boundsMax)(
        "transitionDuration", transitionDuration)("transitionStyle", transitionStyle)("transitionColor",
                                                                                      transitionColor);
    f.record("shake", shakePreset, ShakePreset::visit);
}

void CameraController::addTarget(ObjectRef target, float hInfluence, float vInfluence, float duration,
                                 Vec2 offset) {
    if (!target) return;
    // Looked up first so that an object has a single entry and is not counted twice in the
    // weighted centre.
    auto it =
        std::find_if(targets_.begin(), targets_.end(), [&](const Target& t) { return t.object == target; });
    Target& t = it != targets_.end() ? *it : targets_.emplace_back();
    t.object = target;
    t.h = hInfluence;
    t.v = vInfluence;
    t.offset = offset;
    t.from = it != targets_.end() ? t.weight : 0.f;
    t.to = 1;
    t.elapsed = 0;
    t.duration = duration;
    // Set here rather than in follow(), so that centerOnTargets() called straight after already
    // sees the target. One that fades in from 0 has no pull until the next step.
    if (duration <= 0) t.weight = 1;
}

void CameraController::removeTarget(ObjectRef target, float duration) {
    for (auto it = targets_.begin(); it != targets_.end(); ++it) {
        if (it->object == target) {
            if (duration <= 0) {
                targets_.erase(it);
            } else {
                // The fade starts from the weight reached so far, so removing a target halfway
                // through its fade-in causes no jump: from 0.4 over 2 seconds it is at 0.2 after
                // one. follow() erases the entry at 0.
                it->from = it->weight;
                it->to = 0;
                it->elapsed = 0;
                it->duration = duration;
            }
            return;
        }
    }
}

void CameraController::removeAllTargets() {
    targets_.clear();
    // Speed left over from the old targets would otherwise push the first steps towards a new one.
    velocity_ = {};
}

// The axes are averaged separately. Targets at x = 0 with h = 1 and x = 10 with h = 0.5, both at
// full weight, give x = 5 / 1.5, about 3.33. An axis without weight keeps the object's own
// coordinate.
bool CameraController::targetCentre(Vec2& out) const {
    float sx = 0, wx = 0, sy = 0, wy = 0;
    for (const Target& t : targets_) {
        const GameObject* o = t.object.get();
        if (!o) continue;
        const Vec2 p = o->position().xy() + t.offset;
        sx += p.x * t.h * t.weight;
        wx += t.h * t.weight;
        sy += p.y * t.v * t.weight;
        wy += t.v * t.weight;
    }
    if (wx <= 0 && wy <= 0) return false;
    const Vec2 here = gameObject().position().xy();
    out = {wx > 0 ? sx / wx : here.x, wy > 0 ? sy / wy : here.y};
    return true;
}

Vec2 CameraController::clampToBounds(const Camera& cam, Vec2 c) const {
    if (!useBounds) return c;
    const float hh = cam.orthographicSize, hw = hh * cam.aspect();
    auto clampAxis = [](float v, float lo, float hi, float half) {
        // Returning here also guarantees lo + half < hi - half below, as std::clamp requires. With
        // bounds of -20 to 20 and a half width of 8, the centre may move from -12 to 12.
        if (hi - lo <= 2 * half) return (lo + hi) * 0.5f; // the view is wider than the bounds
        return std::clamp(v, lo + half, hi - half);
    };
    return {clampAxis(c.x, boundsMin.x, boundsMax.x, hw), clampAxis(c.y, boundsMin.y, boundsMax.y, hh)};
}

void CameraController::centerOnTargets() {
    Camera* cam = camera();
    Vec2 goal;
    if (!cam || !targetCentre(goal)) return;
    goal = clampToBounds(*cam, goal);
    const Vec3 p = gameObject().position();
    gameObject().setPosition({goal.x, goal.y, p.z});
    // The jump ends at rest; the next follow step must not continue the earlier motion.
    velocity_ = {};
}

void CameraController::follow(Camera& cam, float dt) {
    for (auto it = targets_.begin(); it != targets_.end();) {
        Target& t = *it;
        if (!t.object) { // the target has gone
            it = targets_.erase(it);
            continue;
        }
        // Weights advance before the centre is computed, so this step already uses them.
        if (t.weight != t.to) {
            t.elapsed += dt;
            const float k = progress(t.elapsed, t.duration);
            t.weight = t.from + (t.to - t.from) * k;
        }
        // Testing the goal weight as well keeps a target that is only starting to fade in from 0.
        if (t.to == 0 && t.weight <= 0) {
            it = targets_.erase(it);
            continue;
        }
        ++it;
    }
    Vec2 goal;
    if (!targetCentre(goal)) return;
    const Vec3 p = gameObject().position();
    Vec2 next = goal;
    if (smoothTime > 0) {
        next.x = smoothDamp(p.x, goal.x, velocity_.x, smoothTime, dt);
        next.y = smoothDamp(p.y, goal.y, velocity_.y, smoothTime, dt);
    }
    // The smoothed point is clamped, not just the goal, so that each step ends inside the bounds.
    next = clampToBounds(cam, next);
    gameObject().setPosition({next.x, next.y, p.z});
}

void CameraController::zoom(float amount, float duration, Ease ease) {
    Camera* cam = camera();
    if (!cam) return;
    const float from = cam->orthographicSize;
    // During a zoom the amount adds to that zoom's goal, not to the size reached. A zoom from 5 to
    // 7, interrupted at 6 by another +1, runs from 6 to 8. The lower limit keeps the size
    // positive, since the pixel scale divides by it.
    const float to = std::max(0.01f, (zoomActive_ ? zoomTo_ : from) + amount);
    if (duration <= 0) {
        cam->orthographicSize = to;
        zoomActive_ = false;
        return;
    }
    zoomFrom_ = from;
    zoomTo_ = to;
    zoomElapsed_ = 0;
    zoomDuration_ = duration;
    zoomEase_ = ease;
    zoomActive_ = true;
}

void CameraController::shake(const ShakePreset& preset) {
    shakes_.start(preset);
}

void CameraController::enterTransition() {
    transitionActive_ = transitionDuration > 0;
    transitionElapsed_ = 0;
}

float CameraController::transitionCover() const {
    if (!transitionActive_) return 0;
    return 1 - applyEase(Ease::InOutQuad, progress(transitionElapsed_, transitionDuration));
}

void CameraController::cameraStep(Camera& cam, float dt, float realDt) {
    if (transitionActive_) {
        transitionElapsed_ += realDt;
        if (progress(transitionElapsed_, transitionDuration) >= 1) transitionActive_ = false;
    }
    if (dt <= 0) { // game time stands still: so does the camera, shaken or not
        // The held shake offset is still added, so a view frozen in mid-shake does not jump back
        // to the centre.
        cam.setViewOffset(cam.viewOffset() + shakes_.offset());
        return;
    }
    // Zooming comes before follow(), whose clamping depends on the size of this step.
    if (zoomActive_) {
        zoomElapsed_ += dt;
        const float k = progress(zoomElapsed_, zoomDuration_);
        cam.orthographicSize = zoomFrom_ + (zoomTo_ - zoomFrom_) * applyEase(zoomEase_, k);
        if (k >= 1) zoomActive_ = false;
    }
    follow(cam, dt);
    cam.setViewOffset(cam.viewOffset() + shakes_.step(dt));
}

void CameraController::drawOverlay(Renderer& r, Size output) {
    const float cover = transitionCover();
    if (cover <= 0) return;
    const Color c(transitionColor);
    const float w = static_cast<float>(output.w), h = static_cast<float>(output.h);
    if (transitionStyle == Transition::Fade) {
        r.fillRect({0, 0, w, h}, Color{c.r, c.g, c.b, c.a * cover});
        return;
    }
    // Iris: a ring of colour around an opening circle at the middle.
    constexpr int kSegments = 64;
    // Half the diagonal reaches the corners: for 1280 x 720 that is about 734, so outer is about
    // 736. Full cover gives an inner radius of 0, a solid disc.
    const float outer = std::sqrt(w * w + h * h) * 0.5f + 2;
    const float inner = outer * (1 - cover);
    const Vec2 mid{w * 0.5f, h * 0.5f};
    irisVertices_.clear();
    irisIndices_.clear();
    for (int i = 0; i < kSegments; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / kSegments;
        const Vec2 dir{std::cos(a), std::sin(a)};
        irisVertices_.push_back({mid + dir * inner, c, {}});
        irisVertices_.push_back({mid + dir * outer, c, {}});
        // Even indices lie on the inner circle, odd ones on the outer. The modulo joins the last
        // segment to the first: for i = 63, j0 and j1 wrap to 0 and 1.
        const int i0 = 2 * i, i1 = 2 * i + 1, j0 = (2 * i + 2) % (2 * kSegments),
                  j1 = (2 * i + 3) % (2 * kSegments);
        for (int idx : {i0, i1, j1, i0, j1, j0})
            irisIndices_.push_back(idx);
    }
    r.drawGeometry(Sprite{}, irisVertices_, irisIndices_);
}

} // namespace gb
