/*
 * Plays animations on a fixed number of tracks and turns their times into a skeleton's pose.
 * update moves each track's clock and fires the events it passed; apply, or samples followed by a
 * later apply, writes the pose from those clocks. Every start or clear of a track raises its
 * serial, which is how update and fireEvents notice that a callback has changed a track under
 * them.
 */
#include "platform/skeleton/AnimationState.h"

#include <cmath>

namespace gb {

namespace {
// Fixed steps add up to a key time only within rounding; an event this close
// ahead of the playhead counts as reached.
constexpr double kTimeEpsilon = 1e-5;
} // namespace

// The stored time of a loop is not wrapped, only this result is: 2.0 s into a 0.8 s loop gives
// 0.4. A one-shot holds its last moment.
float TrackEntry::animationTime() const {
    const double d = animation_->duration;
    if (d <= 0) return 0;
    if (!loop_) return static_cast<float>(std::min(time_, d));
    return static_cast<float>(std::fmod(time_, d));
}

// A loop counts as complete from the end of its first pass onwards, since its time keeps growing.
bool TrackEntry::isComplete() const {
    return time_ + kTimeEpsilon >= animation_->duration;
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

const TrackEntry* AnimationState::setAnimation(int track, std::string_view name, bool loop) {
    if (track < 0 || track >= kTracks) return nullptr;
    const AnimationData* anim = data_->findAnimation(name);
    if (!anim) return nullptr;
    Track& t = tracks_[track];
    t.entry.emplace();
    t.entry->animation_ = anim;
    t.entry->loop_ = loop;
    t.entry->track_ = track;
    // Raised even when the same animation starts again, so a restart from a callback is seen as a
    // new entry.
    ++t.serial;
    return &*t.entry;
}

const TrackEntry* AnimationState::current(int track) const {
    if (track < 0 || track >= kTracks || !tracks_[track].entry) return nullptr;
    return &*tracks_[track].entry;
}

void AnimationState::clearTrack(int track) {
    if (track < 0 || track >= kTracks) return;
    tracks_[track].entry.reset();
    ++tracks_[track].serial;
}

void AnimationState::clearTracks() {
    for (int i = 0; i < kTracks; ++i)
        clearTrack(i);
}

void AnimationState::update(float dt) {
    // A negative step becomes zero, so playback never runs backwards.
    const double step = std::max(0.0, static_cast<double>(dt) * timeScale_);
    // Entries started by an event handler during this update begin at the
    // next one, whichever track they are on.
    std::array<std::uint32_t, kTracks> serials;
    for (int i = 0; i < kTracks; ++i)
        serials[i] = tracks_[i].serial;
    for (int i = 0; i < kTracks; ++i) {
        Track& t = tracks_[i];
        if (!t.entry || t.serial != serials[i]) continue;
        TrackEntry& e = *t.entry;
        const double d = e.animation_->duration;
        const double from = e.time_;
        double to = from + step;
        // A one-shot stops at its end: from 0.45 with a step of 0.1 and a length of 0.5 it goes to
        // 0.5. The max keeps the time from moving back.
        if (!e.loop_ && to > d) to = std::max(from, d);
        // On the first update the start itself belongs to the window, or an event at time 0 would
        // not fire.
        const bool first = !e.started_;
        e.started_ = true;
        // Stored before the events fire, so a callback that asks for the current entry sees the
        // new time.
        e.time_ = to;
        // The callback may replace or clear this very entry; fireEvents
        // stops as soon as it does.
        fireEvents(i, from, to, first);
    }
}

// Fires the events between two track times. One step may span several loops: from 0.3 to 0.9 in a
// 0.4 s loop, an event at 0.1 fires at 0.5 and at 0.9.
void AnimationState::fireEvents(int track, double from, double to, bool includeFrom) {
    Track& t = tracks_[track];
    // The clock has already moved, so events passed without a callback are not delivered later.
    if (!callback_ || !t.entry || t.entry->animation_->events.empty()) return;
    const std::uint32_t serial = t.serial;
    // A copy: the callback may replace the entry while it looks at it.
    const TrackEntry entry = *t.entry;
    const AnimationData& anim = *entry.animation_;
    const double d = anim.duration;
    const bool loops = entry.loop_ && d > 0;
    // Event e of loop k happens at k·d + e.time of track time.
    const long firstLoop = loops ? static_cast<long>(std::floor((from + kTimeEpsilon) / d)) : 0;
    const long lastLoop = loops ? static_cast<long>(std::floor((to + kTimeEpsilon) / d)) : 0;
    // The end of one loop and the start of the next are the same instant, so the scan begins one
    // loop back; the window test drops what has already fired.
    for (long k = std::max(0L, firstLoop - 1); k <= lastLoop; ++k) {
        for (const EventData& ev : anim.events) {
            const double at = (loops ? static_cast<double>(k) * d : 0.0) + ev.time;
            // Both ends of the window are shifted by the same epsilon, so neighbouring updates
            // meet without overlap. An event at 0.5 fires when the playhead reaches 0.499995, and
            // the next update, starting there, skips it.
            const bool after = includeFrom ? at + kTimeEpsilon >= from : at > from + kTimeEpsilon;
            if (!after || at > to + kTimeEpsilon) continue;
            callback_(entry, ev.name);
            if (tracks_[track].serial != serial) return;
        }
    }
}

namespace {

// Gives 0 for a time before the first key too, so callers check for that. Of several keys at one
// time the last wins.
template <class Key> std::size_t keyBefore(const std::vector<Key>& keys, float time) {
    // The last key at or before `time` (keys are few; a short scan beats a
    // binary search here).
    std::size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].time <= time)
        ++i;
    return i;
}

template <class Key> float fraction(const std::vector<Key>& keys, std::size_t i, float time) {
    if (i + 1 >= keys.size() || time <= keys[i].time) return 0;
    // Above zero when the index comes from keyBefore: `time` is past key i and the next key is
    // later still.
    const float span = keys[i + 1].time - keys[i].time;
    return applyCurve(keys[i].curve, std::clamp((time - keys[i].time) / span, 0.f, 1.f));
}

// Holds the first value before the first key and the last value after the last. Between values 10
// and 30, a fraction of 0.25 gives 15. The list must not be empty.
float sample(const std::vector<FloatKey>& keys, float time) {
    const std::size_t i = keyBefore(keys, time);
    if (i + 1 >= keys.size() || time <= keys[i].time) return keys[i].value;
    return keys[i].value + (keys[i + 1].value - keys[i].value) * fraction(keys, i, time);
}

Vec2 sample(const std::vector<Vec2Key>& keys, float time) {
    const std::size_t i = keyBefore(keys, time);
    if (i + 1 >= keys.size() || time <= keys[i].time) return keys[i].value;
    return keys[i].value + (keys[i + 1].value - keys[i].value) * fraction(keys, i, time);
}

Color sample(const std::vector<ColorKey>& keys, float time) {
    const std::size_t i = keyBefore(keys, time);
    if (i + 1 >= keys.size() || time <= keys[i].time) return keys[i].value;
    const float f = fraction(keys, i, time);
    const Color& a = keys[i].value;
    const Color& b = keys[i + 1].value;
    return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f};
}

} // namespace

// Values build on the setup pose, not on the current one: a setup rotation of 30 with a key of 10
// gives 40, whatever an earlier track wrote. Channels without keys are left as they are.
void applyAnimation(const AnimationData& animation, float time, Skeleton& skeleton) {
    const auto bones = skeleton.data().bones();
    for (const BoneTimelines& tl : animation.bones) {
        const BoneData& setup = bones[tl.bone];
        BonePose& p = skeleton.bonePose(tl.bone);
        if (!tl.rotate.empty()) p.rotation = setup.rotation + sample(tl.rotate, time);
        if (!tl.translate.empty()) {
            const Vec2 v = sample(tl.translate, time);
            p.x = setup.x + v.x;
            p.y = setup.y + v.y;
        }
        if (!tl.scale.empty()) {
            const Vec2 v = sample(tl.scale, time);
            p.scaleX = setup.scaleX * v.x;
            p.scaleY = setup.scaleY * v.y;
        }
    }
    for (const SlotTimelines& tl : animation.slots) {
        if (!tl.attachment.empty()) {
            // Before the first key the slot keeps what it shows.
            if (time >= tl.attachment.front().time)
                skeleton.showAttachment(tl.slot, tl.attachment[keyBefore(tl.attachment, time)].attachment);
        }
        // Unlike an attachment, a colour applies before its first key as well, with that key's
        // value.
        if (!tl.color.empty()) skeleton.setSlotColor(tl.slot, sample(tl.color, time));
    }
}

void AnimationState::apply(Skeleton& skeleton) const {
    apply(samples(), skeleton);
}

// Copies each playing track's animation and time, so a pose made later still shows this moment
// even if the tracks have moved on.
AnimationState::Samples AnimationState::samples() const {
    Samples out;
    for (int i = 0; i < kTracks; ++i) {
        if (const auto& e = tracks_[i].entry) out[i] = {e->animation_, e->animationTime()};
    }
    return out;
}

// The order matters: reset first, then the tracks from 0 upwards so that a higher one overwrites
// the channels it shares with a lower one, and the world transforms last, once the local values
// are final.
void AnimationState::apply(const Samples& samples, Skeleton& skeleton) {
    skeleton.resetPose();
    for (const Sample& s : samples)
        if (s.animation) applyAnimation(*s.animation, s.time, skeleton);
    skeleton.updateWorldTransforms();
}

} // namespace gb
