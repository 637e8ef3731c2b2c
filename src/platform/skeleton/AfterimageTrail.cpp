/*
 * Keeps a skeleton's recent poses in a fixed ring of quad lists. Each update ages them, drops the
 * expired ones from the old end, then records a new pose if one is due; collectQuads walks the
 * ring from oldest to newest.
 */
#include "platform/skeleton/AfterimageTrail.h"

#include <algorithm>

namespace gb {

AfterimageTrail::AfterimageTrail(AfterimageSettings settings) : settings_(settings) {
    settings_.poses = std::max(1, settings_.poses);
    settings_.interval = std::max(1e-4f, settings_.interval);
    ring_.resize(static_cast<std::size_t>(settings_.poses));
}

void AfterimageTrail::setEnabled(bool on) {
    if (on && !enabled_) sinceLast_ = settings_.interval; // the first afterimage at the next update
    enabled_ = on;
}

void AfterimageTrail::clear() {
    count_ = 0;
    newest_ = -1;
}

void AfterimageTrail::update(float dt, const Skeleton& skeleton) {
    dt = std::max(0.f, dt);
    const int n = static_cast<int>(ring_.size());
    // Steps back from the newest with wrap-around: in a ring of 5 with newest_ 1, i = 3 gives slot
    // 3.
    for (int i = 0; i < count_; ++i)
        ring_[(newest_ - i + n) % n].age += dt;
    // The oldest ones die first.
    while (count_ > 0 && ring_[(newest_ - count_ + 1 + n) % n].age >= lifetime())
        --count_;
    if (count_ == 0) newest_ = -1;
    if (!enabled_) return;
    sinceLast_ += dt;
    if (sinceLast_ < settings_.interval) return;
    // The remainder carries over, 0.06 s leaving 0.01 at an interval of 0.05. The cap keeps a long
    // frame from building up a backlog, as one update records at most one pose.
    sinceLast_ = std::min(sinceLast_ - settings_.interval, settings_.interval);
    newest_ = (newest_ + 1) % n;
    count_ = std::min(count_ + 1, n);
    Pose& p = ring_[newest_];
    p.quads.clear();
    p.age = 0;
    skeleton.collectQuads(p.quads);
    data_ = skeleton.sharedData();
}

void AfterimageTrail::collectQuads(std::vector<SkeletonQuad>& out) const {
    const int n = static_cast<int>(ring_.size());
    for (int i = count_ - 1; i >= 0; --i) {
        const Pose& p = ring_[(newest_ - i + n) % n];
        // With the default settings a pose lives 0.25 s, so at age 0.1 its fade is 0.55 * 0.6 =
        // 0.33.
        const float fade = settings_.alpha * std::max(0.f, 1.f - p.age / lifetime());
        Color c = settings_.color;
        c.a *= fade;
        for (const SkeletonQuad& q : p.quads) {
            SkeletonQuad& o = out.emplace_back(q);
            o.color = q.color * c;
        }
    }
}

} // namespace gb
