// TestWorld: a world stepped by hand, with settings in memory and the log captured.
#include "support/TestWorld.h"

#include "engine/data/SceneLoader.h"

namespace testing_support {

// Builds a world around a recording platform and advances it in fixed frames when a test asks. The
// world owns the platform; platform_ is a plain pointer taken before the move and valid while the
// world lives.
TestWorld::TestWorld(TestWorldOptions options) {
    engine::Debug::SetConsoleOutput(false);
    engine::WorldConfig config;
    config.assetsDir = options.assetsDir;
    config.prefs = std::move(options.prefs);
    auto platform = std::make_unique<engine::RecordingPlatform>();
    platform_ = platform.get();
    config.platform = std::move(platform);
    world_ = std::make_unique<engine::World>(std::move(config));
}

TestWorld::~TestWorld() { world_.reset(); }

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) world_->Frame(kFrame);
}

void TestWorld::RunFor(double seconds) {
    // The small tolerance keeps rounding in the summed frame times from costing an extra frame: at
    // normal speed 0.5 s takes 30 frames, not 31.
    const double end = world_->clock().time + seconds - 1e-9;
    while (world_->clock().time < end) world_->Frame(kFrame);
}

void TestWorld::RunForRealTime(double seconds) {
    const double end = world_->clock().realtimeSinceStartup + seconds - 1e-9;
    while (world_->clock().realtimeSinceStartup < end) world_->Frame(kFrame);
}

engine::GameObject* TestWorld::Create(const std::string& name, engine::Transform* parent) {
    return engine::GameObject::Create(name, parent);
}

bool TestWorld::LoadSceneJson(const std::string& name, const std::string& json) {
    // Shared, so the flag stays valid for as long as the loader lambda exists.
    auto parsed = std::make_shared<bool>(false);
    world_->AddScene(name, [json, name, parsed](engine::World& w) {
        *parsed = engine::SceneLoader::LoadSceneText(w, json, name, w.activeScene());
    });
    // The load must come first, as it runs the loader that sets the flag.
    return world_->LoadSceneNow(name) && *parsed;
}

}  // namespace testing_support
