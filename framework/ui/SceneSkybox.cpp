/*
 * Keeps one shared material per world behind static accessors, which do nothing or return null
 * when no world is current.
 */
#include "framework/ui/SceneSkybox.h"

#include "engine/core/World.h"
#include "framework/ui/ShaderMaterial.h"

namespace VeyraEngine {

std::shared_ptr<ShaderMaterial> SceneSkybox::Material() {
    if (!engine::World::HasCurrent()) return nullptr;
    const SceneSkybox* skybox = engine::World::Current().FindSystem<SceneSkybox>();
    // A world without this system reads as having no material.
    return skybox ? skybox->mMaterial : nullptr;
}

void SceneSkybox::Material(std::shared_ptr<ShaderMaterial> material) {
    if (engine::World::HasCurrent()) engine::World::Current().GetSystem<SceneSkybox>().mMaterial = std::move(material);
}

}  // namespace VeyraEngine
