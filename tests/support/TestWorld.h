#pragma once
// A world for tests: fixed 1/60 s frames, stored settings in memory, a recording platform, and the
// log captured. Steps frames, or runs for seconds of game or real time.
#include <memory>
#include <string>

#include "engine/backends/platform_recording/RecordingPlatform.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefsStore.h"

namespace testing_support {

struct TestWorldOptions {
    std::string assetsDir = WIBBLO_ASSETS_DIR;
    std::unique_ptr<engine::PrefsStore> prefs;  // default: in memory
};

class TestWorld {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit TestWorld(TestWorldOptions options = {});
    ~TestWorld();

    engine::World& world() { return *world_; }
    engine::RecordingPlatform& platform() { return *platform_; }
    engine::PrefsStore& prefs() { return world_->prefs(); }
    engine::LogCapture& log() { return log_; }

    void Step(int frames = 1);
    // Steps frames until game time has moved on by `seconds` (never returns at time scale 0:
    // use RunForRealTime there).
    void RunFor(double seconds);
    void RunForRealTime(double seconds);

    engine::GameObject* Create(const std::string& name = "GameObject", engine::Transform* parent = nullptr);
    // Loads a scene given as JSON text, at once, replacing the active one.
    bool LoadSceneJson(const std::string& name, const std::string& json);

private:
    engine::LogCapture log_;
    engine::RecordingPlatform* platform_;
    std::unique_ptr<engine::World> world_;
};

}  // namespace testing_support
