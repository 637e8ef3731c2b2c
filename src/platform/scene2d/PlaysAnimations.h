#pragma once
// A component that plays named animations on the skeleton of its own object.
// The content check asks it which names it will play, and finds each one in
// that skeleton, so a missing animation is found before a battle, not in it.

#include <string_view>
#include <vector>

namespace gb {

class PlaysAnimations {
public:
    struct Use {
        std::string_view field;     // the component's field that names it
        std::string_view animation; // the animation's name
    };
    virtual void animationsPlayed(std::vector<Use>& out) const = 0;

protected:
    PlaysAnimations() = default;
    PlaysAnimations(const PlaysAnimations&) = default;
    PlaysAnimations& operator=(const PlaysAnimations&) = default;
    ~PlaysAnimations() = default;
};

} // namespace gb
