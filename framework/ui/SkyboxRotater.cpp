/*
 * While switched on, writes an angle computed from the clock into the current world's sky material
 * each update, and does nothing when there is no material.
 */
#include "framework/ui/SkyboxRotater.h"

#include "engine/core/Time.h"
#include "engine/data/Register.h"
#include "framework/ui/SceneSkybox.h"
#include "framework/ui/ShaderMaterial.h"

const bool SkyboxRotater::registered_ =
    engine::RegisterComponent<SkyboxRotater, engine::MonoBehaviour>("SkyboxRotater", "VeyraEngine", [](auto& t) {
        t.Field("RotationPerSecond", &SkyboxRotater::RotationPerSecond);
        t.Field("rotate", &SkyboxRotater::rotate);
        t.Method("ToggleSkyboxRotation", &SkyboxRotater::ToggleSkyboxRotation);
    });

void SkyboxRotater::Update() {
    if (!rotate) return;
    // At 2 per second and time 10 this writes 20; the value is not wrapped at 360.
    if (auto skybox = VeyraEngine::SceneSkybox::Material())
        skybox->SetFloat("_Rotation", engine::Time::time() * RotationPerSecond);
}
