#pragma once
// Scales its sprite to fill the main camera's view exactly (x and y apart), at start and, while
// ExecuteOnUpdate, every fixed step. Without a sprite renderer, a sprite or an orthographic
// main camera the scale is left alone.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace VeyraEngine::Utils {

class AutoStretchSprite : public engine::MonoBehaviour {
public:
    bool ExecuteOnUpdate = true;  // scene-set

    AutoStretchSprite() = default;
    AutoStretchSprite(const AutoStretchSprite& other)
        : engine::MonoBehaviour(other), ExecuteOnUpdate(other.ExecuteOnUpdate) {}

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    static const bool registered_;
    void Resize();

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::Camera> mainCamera;
};

}  // namespace VeyraEngine::Utils
