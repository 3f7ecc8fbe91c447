#include "framework/core/Veyra.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/WorldStatics.h"
#include "engine/data/Register.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/CompositeFormat.h"

namespace VeyraEngine {

namespace {

constexpr std::string_view kBannerFormat = "<---[Veyra Engine] version {0}--->";
constexpr std::string_view kEnableLogKey = "ENABLE_LOG";

// Clear's subscription to onSceneChanged, so that it is subscribed exactly once.
engine::Event<>::Token g_clearOnSceneChanged = 0;
// The running world's, not the process's: a watched replay's world has its own.
const bool kPerWorld0 = engine::WorldStatics::Register(g_clearOnSceneChanged);
const bool kPerWorld1 = engine::WorldStatics::Register(Veyra::onSceneChanged);
const bool kPerWorld2 = engine::WorldStatics::Register(Veyra::editorUpdate);

engine::FrameTask LoadLevelRoutine(std::string level, float delay) {
    co_await engine::WaitForSecondsRealtime{delay};
    // Clear stops this task too; it ends at its next suspension, so the load still goes out.
    Veyra::Clear();
    engine::SceneManager::LoadScene(level);
    // Raised right after the request, before the new scene's objects wake: subscribers tidy up
    // the old scene and cannot cancel what the new one starts.
    if (!Veyra::onSceneChanged.empty()) Veyra::onSceneChanged.Invoke();
}

const bool registered =
    engine::RegisterComponent<Veyra, engine::MonoBehaviour>("VeyraEngine.Veyra", "VeyraEngine", [](auto&) {});

}  // namespace

void Veyra::Awake() { StartEngine(); }

Veyra* Veyra::PlayModeInstance() { return engine::Application::isPlaying() ? Instance() : nullptr; }

void Veyra::StartEngine() {
    Veyra* veyra = Instance();
    if (!veyra || veyra->mIsStarted) return;
    onSceneChanged.Remove(g_clearOnSceneChanged);
    g_clearOnSceneChanged = onSceneChanged.Add([] { Clear(); });
    veyra->mInterpolationManager = std::make_unique<Interpolations::InterpolationManager>();
    veyra->mInterpolationRunner =
        std::make_shared<Interpolations::InterpolationRunner>(&Interpolations::InterpolationRunner::PlayModeClock);
    Clear();
    const std::string version(Version);
    veyra->gameObject().name(Utils::CompositeFormat(kBannerFormat, std::span<const std::string>(&version, 1)));
    veyra->mIsPaused = false;
    veyra->mIsStarted = true;
}

void Veyra::Clear() {
    Veyra* veyra = PlayModeInstance();
    if (!veyra) return;
    veyra->StopAllCoroutines();
    if (veyra->mInterpolationRunner) veyra->mInterpolationRunner->Clear();
    if (veyra->mInterpolationManager) veyra->mInterpolationManager->Clear();
    // No garbage collector to ask: pooled objects are freed when their last holder lets go.
}

bool Veyra::EnableLog() {
    if (!engine::Application::isEditor()) return false;
    return !engine::World::HasCurrent() || engine::PlayerPrefs::GetInt(kEnableLogKey, 1) == 1;
}

void Veyra::EnableLog(bool enable) {
    if (engine::World::HasCurrent()) engine::PlayerPrefs::SetInt(kEnableLogKey, enable ? 1 : 0);
}

bool Veyra::IsPaused() {
    const Veyra* veyra = PlayModeInstance();
    return veyra && veyra->mIsPaused;
}

bool Veyra::IsOnPause() { return IsPaused() || (engine::World::HasCurrent() && engine::Time::timeScale() == 0); }

void Veyra::LoadLevelAfterDelay(std::string level, float delay) {
    Veyra* veyra = PlayModeInstance();
    if (!veyra) return;
    engine::Time::timeScale(1);
    veyra->StartCoroutine(LoadLevelRoutine(std::move(level), delay));
}

void Veyra::SlowMotion(float duration, int scaleFactor, Action callback) {
    if (scaleFactor <= 0) return;
    const float scale = 1.0f / static_cast<float>(scaleFactor);
    // Physics steps shrink with the time scale, so that slowed motion stays as smooth as normal.
    constexpr float kFixedStep = engine::Clock::defaultFixedDeltaTime;
    For(
        duration / static_cast<float>(scaleFactor),
        [scale] {
            engine::Time::timeScale(scale);
            engine::Time::fixedDeltaTime(scale * kFixedStep);
        },
        [callback = std::move(callback)] {
            engine::Time::timeScale(1);
            engine::Time::fixedDeltaTime(kFixedStep);
            if (callback) callback();
        });
}

}  // namespace VeyraEngine
