/*
 * Runs a timed progress and shows it on a filled image and, if one is set, a label. A run is the
 * coroutine DoTickTimer: each frame it advances a fraction t from 0 to 1, writes the bar, the
 * label and remainingTime, and calls onEnd once t has reached 1. The commands steer it from
 * outside: stopping ends the coroutines, while pausing and resuming only change rate, which the
 * coroutine reads at each step. rate and remainingTime belong to the timer and not to a run, so
 * runs going at the same time share them. A run needs a bar, but the label is optional.
 */
#include "framework/resources/Timer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Register.h"
#include "engine/math/WholeNumber.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/CompositeFormat.h"
#include "framework/core/Debugger.h"

namespace VeyraEngine {

namespace {
constexpr std::string_view kNoBar = "Timer: no progress bar is set; the timer does not start.";
}  // namespace

// Runs during static initialization. The quoted field names are the keys of the scene-set values,
// so they must stay the same when a C++ member is renamed, as "__help__" and help show.
const bool Timer::registered_ =
    engine::RegisterComponent<Timer, engine::MonoBehaviour>("VeyraEngine.Timer", "VeyraEngine", [](auto& t) {
        t.Field("__help__", &Timer::help);
        t.Field("type", &Timer::type);
        t.Field("progressBar", &Timer::progressBar);
        t.Field("label", &Timer::label);
        t.Field("maxValue", &Timer::maxValue);
        t.Field("reverse", &Timer::reverse);
        t.Field("startOnAwake", &Timer::startOnAwake);
        t.Field("autoRestart", &Timer::autoRestart);
        t.Field("changeColor", &Timer::changeColor);
        t.Field("startsColor", &Timer::startsColor);
        t.Field("endsColor", &Timer::endsColor);
        t.Method("StartTimer", &Timer::StartTimer);
        t.Method("StopTimer", &Timer::StopTimer);
        t.Method("RestartTimer", &Timer::RestartTimer);
        t.Method("PauseTimer", &Timer::PauseTimer);
        t.Method("ResumeTimer", &Timer::ResumeTimer);
        t.Property("Type", "VeyraEngine.TimerType");
        t.Property("RemainingTime", "float");
    });

// A copy shares the scene-set fields and the end action; it runs nothing yet.
Timer::Timer(const Timer& other)
    : engine::MonoBehaviour(other),
      onEnd(other.onEnd),
      help(other.help),
      type(other.type),
      progressBar(other.progressBar),
      label(other.label),
      maxValue(other.maxValue),
      reverse(other.reverse),
      startOnAwake(other.startOnAwake),
      autoRestart(other.autoRestart),
      changeColor(other.changeColor),
      startsColor(other.startsColor),
      endsColor(other.endsColor) {}

// --- Making ------------------------------------------------------------------------------------------

Timer* Timer::Make(engine::Image* progress, float maxValue, bool reverse) {
    // The new timer stays idle until StartTimer is called, because startOnAwake keeps its default
    // of false.
    Timer* timer = engine::GameObject::Create("Timer")->AddComponent<Timer>();
    timer->maxValue = maxValue;
    timer->progressBar = progress;
    timer->label = nullptr;
    timer->onEnd = nullptr;
    timer->reverse = reverse;
    timer->changeColor = false;
    return timer;
}

Timer* Timer::NewTimer(engine::Image* progress, float maxValue, bool reverse) {
    return Make(progress, maxValue, reverse);
}

Timer* Timer::NewTimer(engine::Image* progress, float maxValue, engine::Text* label, bool reverse) {
    Timer* timer = Make(progress, maxValue, reverse);
    timer->label = label;
    return timer;
}

Timer* Timer::NewTimer(engine::Image* progress, float maxValue, engine::Text* label, Action callback, bool reverse) {
    Timer* timer = NewTimer(progress, maxValue, label, reverse);
    timer->onEnd = std::move(callback);
    return timer;
}

void Timer::Awake() {
    // Puts the display in its starting state: a reverse timer begins full with maxValue on the
    // label, any other begins empty with "0".
    ShowLabel(reverse ? Utils::FormatArgument(maxValue) : "0");
    if (engine::Image* bar = progressBar.get()) {
        if (bar->type() != engine::ImageType::Filled) bar->type(engine::ImageType::Filled);
        bar->fillAmount(reverse ? 1.0f : 0.0f);
    }
    if (!startOnAwake) return;
    // Repeating is set up only on this path, so autoRestart has an effect only together with
    // startOnAwake.
    if (autoRestart) {
        // The restart is wrapped around the existing action, which is moved into the closure
        // before onEnd is overwritten. Assigning onEnd later replaces the wrapper and so ends the
        // repeating. self is checked after next() because that action may destroy the timer.
        onEnd = [next = std::move(onEnd), self = engine::Ref<Timer>(this)] {
            if (next) next();
            if (self) self->RestartTimer();
        };
    }
    StartTimer();
}

// --- Commands ----------------------------------------------------------------------------------------

void Timer::StartTimer() {
    if (!progressBar) {
        Utils::Debugger::LogError(kNoBar, this);
        return;
    }
    // A run already going is not stopped here. Two runs each keep their own t, write to the same
    // bar and each call onEnd at their end; RestartTimer is the way to have just one.
    StartCoroutine(DoTickTimer());
}

void Timer::StopTimer() { StopAllCoroutines(); }

void Timer::RestartTimer() {
    // The old runs are stopped first, so that none of them can write over the reset display, and
    // the new run then begins from t = 0. Without a bar the label is still reset, but StartTimer
    // logs the error and nothing runs.
    StopAllCoroutines();
    ResetTimer();
    StartTimer();
}

// The coroutine keeps looping with a step of zero, so t and the display hold still. This stops all
// runs of the timer at once, since they read the same rate.
void Timer::PauseTimer() { rate = 0; }

// Derives the rate from maxValue again instead of remembering the old one, so a length changed
// during the pause takes effect here.
void Timer::ResumeTimer() { rate = maxValue > 0 ? 1.0f / maxValue : 0.0f; }

void Timer::ResetTimer() {
    // Touches only the display and remainingTime. The t of a running coroutine is local to it and
    // is not rewound.
    if (engine::Image* bar = progressBar.get()) bar->fillAmount(reverse ? 1.0f : 0.0f);
    remainingTime = reverse ? maxValue : 0.0f;
    ShowLabel(reverse ? Utils::FormatArgument(maxValue) : "0");
}

void Timer::ResetTimer(float value) {
    // rate is left as it is, so a run in progress keeps its pace until ResumeTimer or a new run
    // computes it from the new length.
    maxValue = value;
    ResetTimer();
}

void Timer::ShowLabel(std::string text) const {
    if (engine::Text* text_ = label.get()) text_->text(std::move(text));
}

// --- The run -----------------------------------------------------------------------------------------

engine::FrameTask Timer::DoTickTimer() {
    if (changeColor && progressBar) progressBar->color(startsColor);
    // Swapping the two ends is all that reverse changes in the fill: at t = 0.3 a normal bar is at
    // 0.3 and a reverse one at 1 + (0 - 1) * 0.3 = 0.7.
    const float min = reverse ? 1.0f : 0.0f;
    const float max = reverse ? 0.0f : 1.0f;
    float t = 0;
    // A run of no length (maxValue 0 or less) reaches its end in its first step.
    rate = maxValue > 0 ? 1.0f / maxValue : 0.0f;
    for (;;) {
        // Tested before the step, so the full or empty bar of the last step stays up for a frame
        // before onEnd is called.
        if (t >= 1) {
            if (onEnd) {
                // The action may restart this timer, which ends this task: run a copy.
                const Action end = onEnd;
                end();
            }
            co_return;
        }
        // With maxValue 4 the rate is 0.25, so a frame of 0.5 seconds adds 0.125 and the run takes
        // eight such frames.
        t = maxValue > 0 ? t + rate * engine::Time::deltaTime() : 1.0f;
        engine::Image* bar = progressBar.get();
        if (!bar) co_return;  // the bar was destroyed during the run
        const float f = min + (max - min) * std::clamp(t, 0.0f, 1.0f);
        bar->fillAmount(f);
        // Whole seconds, cut and not rounded: maxValue 10 at t = 0.25 gives 2 for a normal timer
        // and 7 for a reverse one. A timer that is not reversed therefore counts up here.
        remainingTime = maxValue > 0 ? std::trunc(f * maxValue) : 0.0f;
        // Depends on t and not on the fill, so a reverse bar changes colour when it has drained to
        // a quarter.
        if (t >= 0.75f && changeColor) bar->color(endsColor);
        if (label) {
            // The percentage comes from t and rises even while a reverse bar drains; the seconds
            // follow the direction of the bar.
            ShowLabel(type == TimerType::ProgressBar ? Utils::FormatArgument(engine::ClampToInt(t * 100)) + "%"
                                                     : Utils::FormatArgument(remainingTime));
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace VeyraEngine
