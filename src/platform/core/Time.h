#pragma once
// Game time and real time. Logic runs at a fixed 60 frames per second of real
// time; a frame's game time is 1/60 x the time scale; physics steps every
// 0.02 s of game time.

#include <cstdint>

namespace gb {

struct GameTime {
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    static constexpr float kFixedStep = 0.02f;

    double time = 0;             // game time since start, scaled
    float deltaTime = 0;         // game time of this frame (fixedStep inside physics steps)
    double unscaledTime = 0;     // real time since start
    float unscaledDeltaTime = 0; // real time of this frame
    float timeScale = 1;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

} // namespace gb
