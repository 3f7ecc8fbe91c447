#pragma once
// A reference to a scene by name, as scenes and components carry it in a field.
#include <string>

namespace VeyraEngine {

struct Scene {
    // Resource path of the scene file ("scenes/Game"); only the editor reads it, to pick the scene.
    std::string sceneAsset;
    std::string sceneName;

    const std::string& SceneName() const { return sceneName; }
    // Where a scene name is expected.
    operator const std::string&() const { return sceneName; }
};

}  // namespace VeyraEngine
