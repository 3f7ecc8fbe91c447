/*
 * Maps points between world units and screen pixels for an orthographic view, and picks the camera
 * that counts as the main one. Both conversions start from view(), which rebuilds the mapping from
 * the transform, the screen size and orthographicSize_ on every call, so a resize or a moved
 * object shows at once. Enabling and disabling add the camera to and remove it from the render
 * system of its object's world.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Register.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderSystem.h"

namespace engine {

const bool Camera::registered_ = RegisterComponent<Camera, Behaviour>("engine.Camera", "engine", [](auto& t) {
    t.Field("orthographic", &Camera::orthographic_);
    t.Field("orthographicSize", &Camera::orthographicSize_);
    t.Field("backgroundColor", &Camera::backgroundColor_);
});

// From the index of active components rather than the render system's list: a script's Awake may
// ask before the camera of a later object in the scene has been enabled.
Camera* Camera::main() {
    if (!World::HasCurrent()) return nullptr;
    Camera* first = nullptr;
    Camera* tagged = nullptr;
    World::Current().activeComponents().ForEach<Camera>([&](Camera& camera) {
        if (!camera.enabled()) return;
        // Before decides, not the order of the visit, so the earliest camera wins however ForEach
        // walks. The untagged fallback is gathered in the same pass.
        if (!first || ComponentIndex::Before(camera, *first)) first = &camera;
        if (camera.gameObject().CompareTag("MainCamera") && (!tagged || ComponentIndex::Before(camera, *tagged)))
            tagged = &camera;
    });
    return tagged ? tagged : first;
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const {
    // A height of 0 counts as 1, so the division stays finite.
    return static_cast<float>(Screen::width()) / static_cast<float>(std::max(Screen::height(), 1));
}

CameraView Camera::view() const {
    CameraView v;
    const Vector3 p = transform().position();
    v.centre = {p.x, p.y};
    v.width = static_cast<float>(Screen::width());
    v.height = static_cast<float>(Screen::height());
    // A size of 0 would put the whole world on one point; keep it finite.
    v.pixelsPerUnit = v.height / (2 * std::max(orthographicSize_, 1e-4f));
    return v;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const CameraView v = view();
    const float z = transform().position().z;
    // With a height of 600 and a size of 5 there are 60 pixels per unit, so y = 600 lands 5 units
    // above the centre.
    return {v.centre.x + (screen.x - v.width * 0.5f) / v.pixelsPerUnit,
            v.centre.y + (screen.y - v.height * 0.5f) / v.pixelsPerUnit, z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const CameraView v = view();
    const float z = transform().position().z;
    // The exact inverse of ScreenToWorldPoint, with y growing upwards; CameraView::ToScreen flips
    // y for drawing, so the two are not interchangeable.
    return {(world.x - v.centre.x) * v.pixelsPerUnit + v.width * 0.5f,
            (world.y - v.centre.y) * v.pixelsPerUnit + v.height * 0.5f, world.z - z};
}

void Camera::OnEnableInternal() { gameObject().world().GetSystem<RenderSystem>().AddCamera(*this); }
void Camera::OnDisableInternal() { gameObject().world().GetSystem<RenderSystem>().RemoveCamera(*this); }

}  // namespace engine
