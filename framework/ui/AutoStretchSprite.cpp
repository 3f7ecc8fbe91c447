/*
 * Stretches a sprite over the view of an orthographic camera by comparing the sprite's unscaled
 * size with the view's size in world units. Start looks up the camera and the renderer once, and
 * Resize works from those two references afterwards.
 */
#include "framework/ui/AutoStretchSprite.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Register.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace VeyraEngine::Utils {

const bool AutoStretchSprite::registered_ = engine::RegisterComponent<AutoStretchSprite, engine::MonoBehaviour>(
    "VeyraEngine.Utils.AutoStretchSprite", "VeyraEngine",
    [](auto& t) { t.Field("ExecuteOnUpdate", &AutoStretchSprite::ExecuteOnUpdate); });

void AutoStretchSprite::Start() {
    mainCamera = engine::Camera::main();
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
    Resize();
}

void AutoStretchSprite::FixedUpdate() {
    if (ExecuteOnUpdate) Resize();
}

void AutoStretchSprite::Resize() {
    engine::SpriteRenderer* renderer = spriteRenderer.get();
    if (!renderer) return;
    engine::Transform& t = transform();
    // The bounds grow with the scale, so it goes back to 1 before they are measured; otherwise
    // each call would build on the result of the last. When the check below returns early, the
    // scale stays at 1.
    t.localScale({1, 1, 1});
    const engine::Camera* camera = mainCamera.get();
    const engine::Vector3 size = renderer->bounds().size;
    if (!camera || !camera->orthographic() || size.x <= 0 || size.y <= 0) return;
    // orthographicSize is half the view's height. A size of 5 on a 1920 x 1080 screen gives a view
    // 10 high and about 17.8 wide, so a sprite 2 units wide gets an x scale of about 8.9.
    const float viewHeight = 2 * camera->orthographicSize();
    const float viewWidth =
        viewHeight / static_cast<float>(engine::Screen::height()) * static_cast<float>(engine::Screen::width());
    engine::Vector3 scale = t.localScale();
    scale.x = viewWidth / size.x;
    t.localScale(scale);
    scale.y = viewHeight / size.y;
    t.localScale(scale);
}

}  // namespace VeyraEngine::Utils
