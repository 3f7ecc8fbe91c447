/*
 * Supplies a world for fuzz inputs and clears up after each one. SharedWorld builds its world once
 * through MakeWorld and leaves it in an empty scene. A Run spans one input: its constructor notes
 * the kept scene's roots, and its destructor destroys the newer ones and brings the empty scene
 * back if needed.
 */
#include "fuzz/FuzzWorld.h"

#include <algorithm>
#include <filesystem>

#include "engine/backends/platform_recording/RecordingPlatform.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace fuzz {

namespace fs = std::filesystem;

std::unique_ptr<engine::World> MakeWorld(const std::string& assetsDir) {
    engine::Debug::SetConsoleOutput(false);
    engine::WorldConfig config;
    config.assetsDir = assetsDir;
    config.dataDir = fs::temp_directory_path().string();
    config.platform = std::make_unique<engine::RecordingPlatform>();
    return std::make_unique<engine::World>(std::move(config));
}

namespace {
// Only SharedWorld registers this scene, and Run's destructor loads it by name.
constexpr const char* kEmptyScene = "FuzzEmpty";
}  // namespace

// `assetsDir` counts on the first call only; later calls return the same world.
engine::World& SharedWorld(const std::string& assetsDir) {
    static std::unique_ptr<engine::World> world;
    if (!world) {
        world = MakeWorld(assetsDir);
        world->AddScene(kEmptyScene, [](engine::World&) {});
        // What this scene puts into the kept scene is there before a Run takes its list, so it
        // survives the clearing.
        if (!world->buildScenes().empty() && world->LoadSceneNow(world->buildScenes().front()))
            world->Frame(1.0 / 60.0);
        world->LoadSceneNow(kEmptyScene);
    }
    return *world;
}

Run::Run(engine::World& world) : world_(world) {
    for (engine::GameObject* root : world.keptScene().GetRootGameObjects()) keptBefore_.push_back(root);
}

Run::~Run() {
    for (engine::GameObject* root : world_.keptScene().GetRootGameObjects())
        if (std::find(keptBefore_.begin(), keptBefore_.end(), root) == keptBefore_.end())
            engine::DestroyImmediate(root);
    // An input that left the empty scene empty needs no new load of it (the language table's
    // store, say, lives in the kept scene).
    const engine::Scene& active = world_.activeScene();
    if (active.name() != kEmptyScene || !active.GetRootGameObjects().empty()) world_.LoadSceneNow(kEmptyScene);
}

}  // namespace fuzz
