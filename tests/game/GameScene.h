#pragma once
// The game scene of assets/ in a test world: seeded generators, scripted mouse and touches, and
// the recording plugins and audio.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/backends/audio_recording/RecordingAudioBackend.h"
#include "engine/backends/plugins_recording/RecordingAds.h"
#include "engine/backends/plugins_recording/RecordingAnalytics.h"
#include "engine/math/Vector.h"
#include "engine/platform/Platform.h"
#include "game/Circle.h"
#include "game/GameManager.h"
#include "support/TestWorld.h"

namespace game_test {

using Zelvo::Wibblo::Circle;
using Zelvo::Wibblo::E_CircleType;
using Zelvo::Wibblo::GameManager;

struct GameSceneOptions {
    std::uint64_t seed = 1;
    engine::RuntimePlatform platform = engine::RuntimePlatform::LinuxPlayer;
    std::vector<std::pair<std::string, int>> storedInts;  // stored before the scene loads
    std::string deviceLanguage = "English";               // the engine's name of the device's language
    std::string prefsFile;                                // stored settings on disk there; none: in memory
};

class GameScene {
public:
    explicit GameScene(GameSceneOptions options = {});

    testing_support::TestWorld tw;

    GameManager& gm();  // the level's controller (a new one after each reload)
    Circle& head();
    void Step(int frames = 1) { tw.Step(frames); }
    void RunFor(double seconds) { tw.RunFor(seconds); }

    engine::Vector2 ScreenOf(engine::Vector3 world);
    // The mouse moves to where the head's target becomes `world` (the target sits 0.3 above it).
    void AimAt(engine::Vector3 world);
    // Keeps the head where it is.
    void HoldStill() { AimAt(head().transform().position()); }
    // A click on the full-screen start control, through the input system and the UI.
    void ClickStart();

    std::vector<Circle*> LooseCircles();
    // A collider of no circle (a wall) centred at `world`.
    engine::GameObject& Wall(engine::Vector3 world);
    // The loose circle on the field becomes of `kind`; the head is steered into it until the
    // circle has arrived at the tail. False when that did not happen within 5 s.
    bool Eat(E_CircleType kind);
    // A circle of `kind` joins the chain the way an eaten one does, without steering for it.
    Circle* Join(E_CircleType kind);

    engine::RecordingAds& ads();
    engine::RecordingAnalytics& analytics();
    // Clip names of the sounds started so far.
    std::vector<std::string> sounds();
    int SoundsPlayed(const std::string& clip);
    bool Ended() const;  // the level has reloaded since the fixture last loaded it
    void ResetReloadWatch();

private:
    engine::Ref<GameManager> loaded_;  // reads empty once the reload destroyed it
};

}  // namespace game_test
