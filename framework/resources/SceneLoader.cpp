#include "framework/resources/SceneLoader.h"

#include <algorithm>

#include "engine/data/Register.h"
#include "framework/core/Veyra.h"

namespace VeyraEngine {

namespace {
const bool registered = engine::RegisterComponent<SceneLoader, engine::MonoBehaviour>(
    "VeyraEngine.SceneLoader", "VeyraEngine", [](auto& t) {
        t.Field("scene", &SceneLoader::scene);
        t.Field("delay", &SceneLoader::delay);
        t.Field("loadOnStart", &SceneLoader::loadOnStart);
        t.Method("Load", &SceneLoader::Load);
    });
}  // namespace

void SceneLoader::Start() {
    if (loadOnStart) Load();
}

// The editor clamps a negative delay when the field is edited; data written by hand gets the same here.
void SceneLoader::Load() { Veyra::LoadLevelAfterDelay(scene.sceneName, std::max(delay, 0.0f)); }

}  // namespace VeyraEngine
