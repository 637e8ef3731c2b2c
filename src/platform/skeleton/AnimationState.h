#pragma once
// Plays animations of one skeleton: a few tracks (the game uses track 0),
// each playing one entry with a loop flag; a time scale for the whole state;
// named events raised as playback passes their authored times.

#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonData.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace gb {

class TrackEntry {
public:
    const AnimationData& animation() const { return *animation_; }
    std::string_view name() const { return animation_->name; }
    bool loop() const { return loop_; }
    int track() const { return track_; }
    // Seconds of animation played since the entry started (grows past the
    // duration while looping; a finished one-shot stays at its duration).
    double trackTime() const { return time_; }
    // Where the pose is taken in the animation, in [0, duration].
    float animationTime() const;
    // The entry's time has reached the animation's end at least once.
    bool isComplete() const;

private:
    friend class AnimationState;
    const AnimationData* animation_ = nullptr;
    double time_ = 0;
    bool loop_ = false;
    bool started_ = false; // events at time 0 still to fire when false
    int track_ = 0;
};

class AnimationState {
public:
    using EventCallback = std::function<void(const TrackEntry&, std::string_view eventName)>;
    static constexpr int kTracks = 4;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }

    // Starts `name` on the track from its beginning, replacing what the track
    // played (the same name starts over). nullptr (and the track unchanged)
    // when there is no such animation or track. The entry's events at time 0
    // are raised by the next update. Safe to call from the event callback:
    // the replaced entry raises no further events.
    const TrackEntry* setAnimation(int track, std::string_view name, bool loop);
    const TrackEntry* current(int track) const;
    void clearTrack(int track);
    void clearTracks();

    std::optional<float> animationDuration(std::string_view name) const {
        return data_->animationDuration(name);
    }

    void setTimeScale(float scale) { timeScale_ = scale; }
    float timeScale() const { return timeScale_; }

    // Advances every track by dt × time scale (never backwards) and raises
    // the events passed on the way, in time order.
    void update(float dt);
    // Poses the skeleton: setup pose, then each track's animation at its
    // time; then updates the world transforms.
    void apply(Skeleton& skeleton) const;

    // What each track shows now: enough to pose a skeleton later exactly as apply() would now.
    struct Sample {
        const AnimationData* animation = nullptr;
        float time = 0;
    };
    using Samples = std::array<Sample, kTracks>;
    Samples samples() const;
    static void apply(const Samples& samples, Skeleton& skeleton);

    // Called for each event, in time order. The callback may start, replace
    // or clear animations, but must not replace itself or destroy the state.
    void setEventCallback(EventCallback callback) { callback_ = std::move(callback); }

private:
    struct Track {
        std::optional<TrackEntry> entry;
        std::uint32_t serial = 0; // changes whenever the entry is replaced or cleared
    };
    void fireEvents(int track, double from, double to, bool includeFrom);

    std::shared_ptr<const SkeletonData> data_;
    std::array<Track, kTracks> tracks_;
    float timeScale_ = 1;
    EventCallback callback_;
};

// Samples one animation at `time` onto the skeleton's poses (no reset, no
// world update).
void applyAnimation(const AnimationData& animation, float time, Skeleton& skeleton);

} // namespace gb
