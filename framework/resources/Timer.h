#pragma once
// A timed progress of maxValue seconds shown on a filled image (and optionally a label as whole
// seconds or a percentage), tinted startsColor at the start and endsColor from three quarters
// on; onEnd is raised in the frame after the progress reaches its end.
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "framework/resources/TimerType.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace VeyraEngine {

class Timer : public engine::MonoBehaviour {
public:
    using Action = std::function<void()>;
    Action onEnd;

    Timer() = default;
    Timer(const Timer& other);

    // A new scene object "Timer" with a timer on it, not started. Such a timer leaves the bar's
    // colour alone (changeColor off): it has no way to be given colours.
    static Timer* NewTimer(engine::Image* progress, float maxValue, bool reverse);
    static Timer* NewTimer(engine::Image* progress, float maxValue, engine::Text* label, bool reverse);
    static Timer* NewTimer(engine::Image* progress, float maxValue, engine::Text* label, Action callback, bool reverse);

    // Starts one more run (a running one goes on). A timer without a bar is not started.
    void StartTimer();
    // Stops every run; the display keeps its state and onEnd is not raised.
    void StopTimer();
    void RestartTimer();
    // Only while a run is going: its set-up sets the rate again.
    void PauseTimer();
    void ResumeTimer();
    // The display back to the start; a running tick overwrites it on its next step.
    void ResetTimer();
    void ResetTimer(float value);

    TimerType Type() const { return type; }
    void Type(TimerType value) { type = value; }
    float RemainingTime() const { return remainingTime; }
    float rateValue() const { return rate; }

protected:
    void Awake() override;

private:
    static const bool registered_;
    static Timer* Make(engine::Image* progress, float maxValue, bool reverse);

    engine::FrameTask DoTickTimer();
    void ShowLabel(std::string text) const;

    // Scene-set.
    bool help = false;  // "__help__" in scenes (a C++ name may not start with two underscores)
    TimerType type = TimerType::Timer;
    engine::Ref<engine::Image> progressBar;
    engine::Ref<engine::Text> label;
    float maxValue = 0;
    bool reverse = false;
    bool startOnAwake = false;
    bool autoRestart = false;
    bool changeColor = true;
    engine::Color startsColor{0, 0, 0, 0};
    engine::Color endsColor{0, 0, 0, 0};

    float remainingTime = 0;
    float rate = 0;
};

}  // namespace VeyraEngine
