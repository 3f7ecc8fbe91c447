#pragma once
// What every side of the float tween comparison runs: `n` endless float tweens from 0 to 1 with
// the OutQuad ease, each going forth and back (yo-yo) over 0.5 to 1.1 s, stepped by 16 ms
// frames. Each side is its own binary, so that no side runs after another in the same process.
#include <cstddef>

namespace compare {

constexpr int kFrameMs = 16;
constexpr double kFrameSeconds = kFrameMs / 1000.0;
inline int DurationMs(std::size_t i) { return 500 + static_cast<int>(i % 7) * 100; }
inline float DurationSeconds(std::size_t i) { return static_cast<float>(DurationMs(i)) / 1000.0f; }
// Past the start: every side has turned at least once.
constexpr int kWarmFrames = 120;

}  // namespace compare
