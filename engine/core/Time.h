#pragma once
// The clock of the current world. Game time is scaled by timeScale; real time is not.
#include <cstdint>

namespace engine {

struct Clock {
    double time = 0;       // game time at the start of this frame
    double deltaTime = 0;  // scaled delta of this frame
    double unscaledTime = 0;
    double unscaledDeltaTime = 0;
    double realtimeSinceStartup = 0;  // advances with the injected real delta, also during a frame's work
    double fixedTime = 0;
    float timeScale = 1;
    std::uint64_t frameCount = 0;
    int targetFrameRate = -1;
    bool inFixedStep = false;
    float fixedDeltaTime = 0.02f;  // game seconds per fixed step
    static constexpr float defaultFixedDeltaTime = 0.02f;
    static constexpr double maximumDeltaTime = 1.0 / 3.0;
};

class Time {
public:
    static float time();
    static float deltaTime();  // fixedDeltaTime inside FixedUpdate
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup();
    static float fixedTime();
    static float fixedDeltaTime();
    static void fixedDeltaTime(float seconds);  // values at or below 0 are ignored
    static float timeScale();
    static void timeScale(float scale);  // negative values are taken as 0
    static std::uint64_t frameCount();
};

}  // namespace engine
