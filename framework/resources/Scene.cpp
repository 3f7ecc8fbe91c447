/*
 * Registers Scene with the engine's type registry during static initialisation, describing its two
 * strings as named fields.
 */
#include "framework/resources/Scene.h"

#include "engine/data/Register.h"

namespace VeyraEngine {

namespace {
const bool registered = engine::RegisterType<Scene>("VeyraEngine.Scene", "VeyraEngine", [](auto& t) {
    t.Field("sceneAsset", &Scene::sceneAsset);
    t.Field("sceneName", &Scene::sceneName);
});
}  // namespace

}  // namespace VeyraEngine
