#pragma once
// Afterimages of a moving skeleton: copies of its last few poses, taken at a
// fixed interval of game time, drawn behind it and fading out with age.

#include "platform/core/Math.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonQuad.h"

#include <memory>
#include <vector>

namespace gb {

struct AfterimageSettings {
    int poses = 5;                       // afterimages kept at most
    float interval = 0.05f;              // seconds of game time between two of them
    float alpha = 0.55f;                 // opacity of the newest afterimage
    Color color{0.75f, 0.85f, 1.f, 1.f}; // multiplies the recorded colours
};

class AfterimageTrail {
public:
    explicit AfterimageTrail(AfterimageSettings settings = {});

    // Switched off, it records nothing more; afterimages already taken fade
    // out over their remaining life.
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }
    void clear();

    // Ages the afterimages by dt and, when on, records the skeleton's current
    // quads whenever an interval has passed. Call after posing the skeleton.
    void update(float dt, const Skeleton& skeleton);

    // Appends the afterimages' quads, oldest first, with their faded colours.
    void collectQuads(std::vector<SkeletonQuad>& out) const;
    int count() const { return count_; }

private:
    struct Pose {
        std::vector<SkeletonQuad> quads;
        float age = 0;
    };
    float lifetime() const { return settings_.interval * static_cast<float>(settings_.poses); }

    AfterimageSettings settings_;
    std::vector<Pose> ring_;
    int newest_ = -1; // index in ring_ of the newest afterimage
    int count_ = 0;
    float sinceLast_ = 0;
    bool enabled_ = false;
    // Keeps the sprite names the recorded quads point into alive.
    std::shared_ptr<const SkeletonData> data_;
};

} // namespace gb
