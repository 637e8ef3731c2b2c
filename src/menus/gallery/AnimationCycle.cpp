/*
 * Shows a skeleton's animations in turn, each for a whole number of loops. start collects the
 * names and plays the first that works; play puts a name on track 0, computes its time in hold_
 * and sends the label its text; update waits for that time to pass and then moves on. An empty
 * names_ means there is nothing to cycle, and index_ is used only when names_ has entries.
 */
#include "menus/gallery/AnimationCycle.h"

#include "platform/core/GameObject.h"
#include "platform/scene2d/SkeletonAnimation.h"
#include "platform/ui/SkeletonGraphic.h"

#include <algorithm>
#include <cmath>

namespace gb {
namespace {

// current() returns a reference, so its empty answer needs a string that outlives the call.
const std::string kNone;

} // namespace

void AnimationCycle::fields(Fields& f) {
    f("animations", animations)("minSeconds", minSeconds)("label", label)("labelPrefix", labelPrefix);
    f.shown("current", current());
}

const Skeleton* AnimationCycle::skeleton() const {
    if (auto* a = gameObject().getComponent<SkeletonAnimation>(); a && a->valid()) return a->skeleton();
    if (auto* g = gameObject().getComponent<SkeletonGraphic>(); g && g->loaded()) return g->skeleton();
    return nullptr;
}

const TrackEntry* AnimationCycle::entry() const {
    if (auto* a = gameObject().getComponent<SkeletonAnimation>()) return a->current(0);
    if (auto* g = gameObject().getComponent<SkeletonGraphic>()) return g->current(0);
    return nullptr;
}

void AnimationCycle::start() {
    const Skeleton* sk = skeleton();
    if (!sk) return;
    names_.clear();
    if (animations.empty()) {
        // Standing and moving first, then the rest by name.
        for (const char* lead : {"stand", "move"}) {
            // rfind from position 0 tests for a prefix: "move" and "move2" match, "remove" does
            // not. No name can start with both leads, so none is added twice.
            for (const AnimationData& a : sk->data().animations())
                if (a.name.rfind(lead, 0) == 0) names_.push_back(a.name);
        }
        for (const AnimationData& a : sk->data().animations())
            if (std::find(names_.begin(), names_.end(), a.name) == names_.end()) names_.push_back(a.name);
    } else {
        // Names the skeleton lacks are left out rather than stalling the cycle.
        for (const std::string& n : animations)
            if (sk->data().findAnimation(n)) names_.push_back(n);
    }
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (play(i)) return;
    // Nothing could be played; emptying the list makes update return at once instead of retrying
    // every frame.
    names_.clear();
}

bool AnimationCycle::play(std::size_t i) {
    index_ = i;
    const TrackEntry* e = nullptr;
    if (auto* a = gameObject().getComponent<SkeletonAnimation>()) {
        e = a->setAnimation(0, names_[i], true);
    } else if (auto* g = gameObject().getComponent<SkeletonGraphic>()) {
        e = g->setAnimation(0, names_[i], true);
    }
    if (!e) return false;
    const double d = e->animation().duration;
    // Rounds up to full loops: with minSeconds 5 and a 2 s animation, 2.5 becomes 3 loops and
    // hold_ is 6 s. The small subtraction stops a quotient just above a whole number from adding a
    // loop. An animation of zero length is held for minSeconds.
    const double cycles = d > 0 ? std::max(1.0, std::ceil(minSeconds / d - 1e-6)) : 1.0;
    hold_ = d > 0 ? cycles * d : minSeconds;
    if (GameObject* l = label.get())
        l->sendMessage("SetText", labelPrefix + (labelText ? labelText(names_[i]) : names_[i]));
    return true;
}

void AnimationCycle::update() {
    if (names_.empty()) return;
    const TrackEntry* e = entry();
    // Checked before the time, since hold_ was computed for our own animation and means nothing
    // for another entry.
    if (!e || e->name() != names_[index_]) {
        // Someone else took the track over: start the cycle's animation again.
        play(index_);
        return;
    }
    if (e->trackTime() + 1e-6 < hold_) return;
    for (std::size_t k = 1; k <= names_.size(); ++k)
        if (play((index_ + k) % names_.size())) return;
}

const std::string& AnimationCycle::current() const {
    return names_.empty() ? kNone : names_[index_];
}

} // namespace gb
