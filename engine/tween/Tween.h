#pragma once
// A handle to one running tween: chained settings, callbacks and kill. Tweens::Move and the other
// makers in Tweens.h return one. A handle may outlive its tween: every call then does nothing.
// Handles are valid while the world that made them lives.
#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

class TweenSystem;
struct TweenRecord;

enum class LoopType : std::uint8_t {
    Restart,  // every pass runs from the start value to the end value
    Yoyo,     // every second pass runs back, eased in reverse
};

class Tween {
public:
    Tween() = default;

    // Settings are meant for the moment the tween is made: the delay and the start value are
    // settled on the tween's first update (in the Tweens phase of the frame).
    Tween& SetEase(Ease ease);
    // Seconds before the first pass; the start value is read when the delay is over.
    Tween& SetDelay(float seconds);
    // Passes in total; -1 (any negative) loops until killed.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // true: real time, unaffected by the time scale (keeps running while the game is paused at 0).
    Tween& SetUpdate(bool realTime);
    // The key Kill and IsTweening match. A scene object given here also ends the tween quietly
    // when it is destroyed (use it for callbacks that reach into that object).
    Tween& SetTarget(TweenTarget target);
    // After every change of the value, including the last one.
    Tween& OnUpdate(std::function<void()> callback);
    // Once, when the tween reaches its end, or when it is killed with complete = true.
    Tween& OnComplete(std::function<void()> callback);

    // Stops the tween where it stands, without OnComplete; with complete, it first jumps to its
    // final value and calls OnUpdate and OnComplete.
    void Kill(bool complete = false);
    // Running (or waiting out its delay) and its target still exists.
    bool IsActive() const;

private:
    friend class TweenSystem;
    Tween(TweenSystem* system, std::uint32_t index, std::uint32_t generation)
        : system_(system), index_(index), generation_(generation) {}
    TweenRecord* record() const;

    TweenSystem* system_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
