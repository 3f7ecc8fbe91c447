/*
 * Collects one game at a time in current_: Begin resets it, Frame appends to it and Finish adds
 * the result and copies it to last_. Frame and Finish do nothing unless a recording is active.
 */
#include "app/ReplayRecorder.h"

#include <algorithm>
#include <cmath>

#include "engine/input/InputSystem.h"

namespace wibblo {

namespace {
constexpr std::size_t kReservedFrames = 20 * 60 * 60;  // twenty minutes at 60 frames a second
constexpr std::size_t kReservedResizes = 64;
}  // namespace

std::int16_t ToReplayPoints(float pixels, float pixelsPerPoint) {
    // Whole points lose a little: 250 pixels at a density of 3 become 83 points, which play back
    // as 249.
    const float points = std::round(pixels / pixelsPerPoint);
    // Only NaN differs from itself; clamp would let it through, and converting it to an integer is
    // undefined.
    if (!(points == points)) return 0;
    return static_cast<std::int16_t>(std::clamp(points, -32768.0f, 32767.0f));
}

float FromReplayPoints(std::int16_t points, float pixelsPerPoint) {
    return static_cast<float>(points) * pixelsPerPoint;
}

ReplayRecorder::ReplayRecorder() {
    current_.frames.reserve(kReservedFrames);
    current_.pixelsPerPoint = 1;
    current_.resizes.reserve(kReservedResizes);
}

void ReplayRecorder::Begin(const Before& before, const GameDraws& draws) {
    // Clearing keeps the capacity, so the storage reserved in the constructor serves every game.
    current_.frames.clear();
    current_.resizes.clear();
    current_.draws = draws;
    current_.clock = before.clock;
    current_.width = width_ = before.width;
    current_.height = height_ = before.height;
    current_.pixelsPerPoint = before.pixelsPerPoint;
    current_.startX = ToReplayPoints(before.pointer.x, before.pixelsPerPoint);
    current_.startY = ToReplayPoints(before.pointer.y, before.pixelsPerPoint);
    current_.startHeld = before.held;
    active_ = true;
}

void ReplayRecorder::Frame(int ticks, const engine::InputSystem& input, int screenWidth, int screenHeight) {
    if (!active_) return;
    // Past the longest replay a game is not kept: recording stops rather than
    // grows without end.
    if (current_.frames.size() >= kMaxReplayFrames) {
        // Finish then ignores this game, and last_ keeps the one before.
        active_ = false;
        return;
    }
    if (screenWidth != width_ || screenHeight != height_) {
        width_ = screenWidth;
        height_ = screenHeight;
        // The index is that of the frame added below, so the player applies the new size before
        // playing that frame.
        current_.resizes.push_back({static_cast<std::uint32_t>(current_.frames.size()),
                                    static_cast<std::uint16_t>(screenWidth), static_cast<std::uint16_t>(screenHeight)});
    }
    ReplayFrame f;
    // A longer step is cut to what 16 bits hold: 70000 becomes 65535.
    f.ticks = static_cast<std::uint16_t>(std::clamp(ticks, 0, 65535));
    f.buttons = static_cast<std::uint8_t>((input.mouseButton(0) ? kButtonHeld : 0) |
                                          (input.mouseButtonDown(0) ? kButtonPressed : 0) |
                                          (input.mouseButtonUp(0) ? kButtonReleased : 0));
    f.x = ToReplayPoints(input.mousePosition().x, current_.pixelsPerPoint);
    f.y = ToReplayPoints(input.mousePosition().y, current_.pixelsPerPoint);
    current_.frames.push_back(f);
}

void ReplayRecorder::Finish(int score, int chain) {
    if (!active_ || current_.frames.empty()) return;
    active_ = false;
    current_.score = score;
    current_.chain = std::max(chain, 1);
    // A copy, not a move: current_ keeps its reserved storage for the next game.
    last_ = current_;
}

}  // namespace wibblo
