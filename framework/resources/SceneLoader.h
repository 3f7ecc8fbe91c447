#pragma once
// Loads the scene it names after a delay of real time, when asked (a button) or by itself before
// its first frame. The load goes through the facade, so it also sets the time scale back to 1.
#include "engine/core/MonoBehaviour.h"
#include "framework/resources/Scene.h"

namespace VeyraEngine {

class SceneLoader : public engine::MonoBehaviour {
public:
    Scene scene;
    float delay = 0;  // seconds of real time; a negative value counts as 0
    bool loadOnStart = false;

    // Hands the scene and the delay to Veyra::LoadLevelAfterDelay.
    void Load();

protected:
    void Start() override;
};

}  // namespace VeyraEngine
