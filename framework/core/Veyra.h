#pragma once
// The framework's facade: one component (a Singleton) whose static operations act on it. It starts
// the framework, runs timed actions and interpolations as frame tasks on its own component (so
// Clear cancels them all at once), loads scenes after a delay and raises onSceneChanged, and offers
// pause, slow motion, random and colour helpers and the logging switch.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/tasks/FrameTask.h"
#include "framework/core/LogType.h"
#include "framework/core/Singleton.h"
#include "framework/interpolations/Interpolation.h"
#include "framework/interpolations/InterpolationManager.h"
#include "framework/interpolations/InterpolationRunner.h"

namespace engine {
class Button;
}

namespace VeyraEngine {

class Veyra : public DesignPatterns::Singleton<Veyra> {
public:
    static constexpr std::string_view Version = "1.2.0";
    // Read by Debugger::Log; nothing in the framework changes it.
    static inline Utils::LogType LoggingType = Utils::LogType::Default;
    // Raised after a scene loaded through LoadLevelAfterDelay; framework services clear themselves on it.
    static inline engine::Event<> onSceneChanged;
    // The editor side raises it once per editor frame (see RaiseEditorUpdate); editor frame tasks step on it.
    static inline engine::Event<> editorUpdate;

    using Action = std::function<void()>;
    using Condition = std::function<bool()>;
    using EditorTaskHandle = std::uint64_t;  // 0: not started
    // Installed by the editor support: runs a frame task outside play mode, stepped by editorUpdate.
    static inline std::function<EditorTaskHandle(engine::FrameTask)> editorTaskRunner;

    Veyra() = default;

    // --- Start-up and state ------------------------------------------------------------------------
    // Once per facade (on creation): pools, Clear on scene changes, the banner as the object's name.
    static void StartEngine();
    // Stops every frame task of the facade (timed actions, interpolations, a scene load) and
    // empties the interpolation pools.
    static void Clear();
    // Only inside the editor, and only while the stored "ENABLE_LOG" is 1: never on a device.
    static bool EnableLog();
    static void EnableLog(bool enable);
    static bool IsPaused();
    // Paused by the pause buttons, or the game's time scale is 0.
    static bool IsOnPause();

    // --- Timed actions (the first step runs inside the call) -----------------------------------
    // `action` every frame for `duration` seconds of game time, then `callback`.
    static void For(float duration, Action action, Action callback = {});
    static void ForRealTime(float duration, Action action, Action callback = {});
    // `action` once `delay` seconds of game time have passed (a later frame even for 0).
    static void After(float delay, Action action);
    static void AfterRealTime(float delay, Action action);
    // `action` once per fixed step while `predicate` holds, then `callback`.
    static void While(Condition predicate, Action action, Action callback = {});
    // `action` on the first later frame where `predicate` holds.
    static void When(Condition predicate, Action action);
    // A frame task (not started) that ends `delay` real seconds after its first step.
    static engine::FrameTask WaitFor(float delay);
    static engine::TaskId DOFrameTask(engine::FrameTask routine);
    // Outside play mode only: hands the task to the editor runner; 0 when there is none.
    static EditorTaskHandle DOEditorFrameTask(engine::FrameTask routine);

    // --- Scenes and pause --------------------------------------------------------------------------
    // Time scale back to 1 at once; after `delay` real seconds: Clear, load `level`, and once it
    // has loaded raise onSceneChanged.
    static void LoadLevelAfterDelay(std::string level, float delay);
    // One button that toggles pause (time scale 0) and resume (time scale 1).
    static void AddPauseListener(engine::Button& pauseBtn, Action onPauseIn, Action onPauseOut);
    // A pause button (hidden while paused) and a resume button.
    static void AddPauseListener(engine::Button& pauseBtn, engine::Button& resumeBtn, Action onPauseIn,
                                 Action onPauseOut);
    // Time scale 1/scaleFactor for about `duration` real seconds, then 1 and `callback`.
    static void SlowMotion(float duration, int scaleFactor, Action callback = {});

    // --- Utilities ---------------------------------------------------------------------------------
    static engine::Color RandomColor();
    static engine::Color RandomColor(float maxR, float maxG, float maxB, float minA);
    // A uniform integer in [min, max] other than `prohibedValue`; 0 when there is none.
    static int RandomNumberLessValue(int min, int max, int prohibedValue);
    // A uniform integer in [min, max] not in the list; 0 when min >= max or all are prohibited.
    static int RandomNumberLessValues(int min, int max, const std::vector<int>& prohibedValues);
    // "#RRGGBB" (the "#" optional, characters after the sixth ignored); opaque black on bad text.
    static engine::Color HexToColor(std::string_view hex);
    // Whole milliseconds that `iteration` calls of `task` take.
    static float TestPerformance(int iteration, const Action& task);

    // --- Editor time (editor tooling; never used on a device) ---------------------------------------
    // Real seconds between the last two editor updates.
    static float EditorDeltaTime();
    // Real seconds since the editor clock first ran.
    static float EditorTimeSinceStartup();
    // Called by the editor side once per editor frame: ticks the editor clock, then raises editorUpdate.
    static void RaiseEditorUpdate();
    // The editor side's own clock (seconds since it started), for an editor, or a test, that keeps
    // time itself; empty: a steady clock. The next update's delta counts from the new clock's now.
    static void UseEditorClock(std::function<double()> secondsSinceStartup);

    // --- Interpolations ------------------------------------------------------------------------------
    // A reset, not started interpolation; from the pool of T in play mode. Throws
    // std::invalid_argument for a T outside Interpolation<T>::SupportedTypes.
    template <class T>
    static std::shared_ptr<Interpolations::Interpolation<T>> To(
        T startValue, T endValue, float duration, typename Interpolations::Interpolation<T>::Setter setter) {
        RequireInterpolable(typeid(T), Interpolations::Interpolation<T>::IsSupportedType());
        if (Veyra* veyra = PlayModeInstance())
            return veyra->mInterpolationManager->Pop<T>(std::move(startValue), std::move(endValue), duration,
                                                        std::move(setter));
        return std::make_shared<Interpolations::Interpolation<T>>(std::move(startValue), std::move(endValue), duration,
                                                                  std::move(setter));
    }
    template <class T>
    static std::shared_ptr<Interpolations::Interpolation<T>> To(
        T startValue, typename Interpolations::Interpolation<T>::Setter setter, T endValue, float duration) {
        return To<T>(std::move(startValue), std::move(endValue), duration, std::move(setter));
    }
    // The same, each eased value written straight into `*target` (no setter call), which must
    // outlive the run.
    template <class T>
    static std::shared_ptr<Interpolations::Interpolation<T>> To(T* target, T startValue, T endValue, float duration) {
        RequireInterpolable(typeid(T), Interpolations::Interpolation<T>::IsSupportedType());
        if (Veyra* veyra = PlayModeInstance())
            return veyra->mInterpolationManager->Pop<T>(target, std::move(startValue), std::move(endValue), duration);
        return std::make_shared<Interpolations::Interpolation<T>>(target, std::move(startValue), std::move(endValue),
                                                                  duration);
    }
    // Called by Interpolation::Start: one frame task drives the interpolation.
    template <class T>
    static void StartInterpolation(Interpolations::Interpolation<T>& interpolation) {
        StartInterpolation(static_cast<Interpolations::InterpolationBase&>(interpolation));
    }
    // Called by Interpolation::Terminate: back to its pool unless cached.
    template <class T>
    static void RecycleInterpolation(Interpolations::Interpolation<T>& interpolation) {
        RecycleInterpolation(static_cast<Interpolations::InterpolationBase&>(interpolation));
    }

    // The pools of the running facade (nullptr outside play mode), for inspection.
    static const Interpolations::InterpolationManager* interpolationManager();

    // The message of the argument error for a type that cannot be interpolated.
    static std::string NotInterpolableMessage(std::type_index type);

protected:
    void Awake() override;

private:
    friend class Interpolations::InterpolationBase;

    static Veyra* PlayModeInstance();
    static void RequireInterpolable(std::type_index type, bool supported);
    static bool StartInterpolation(Interpolations::InterpolationBase& interpolation);
    static void RecycleInterpolation(Interpolations::InterpolationBase& interpolation);

    // One frame task steps every running interpolation of a runner: on the facade's component in
    // play mode, with the editor support outside it (cached, on the editor clock).
    static engine::FrameTask RunInterpolations(Interpolations::InterpolationRunner::TaskHold hold);
    static Interpolations::StepClock EditorStepClock();

    std::unique_ptr<Interpolations::InterpolationManager> mInterpolationManager;
    std::shared_ptr<Interpolations::InterpolationRunner> mInterpolationRunner;
    bool mIsStarted = false;
    bool mIsPaused = false;
};

}  // namespace VeyraEngine
