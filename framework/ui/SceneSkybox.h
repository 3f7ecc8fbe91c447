#pragma once
// The sky-box material of the current world. The engine draws no sky yet (the game is 2D and
// its camera clears to a colour); this holds the material that scripts turn until it does.
#include <memory>

#include "engine/core/WorldSystem.h"

namespace VeyraEngine {

class ShaderMaterial;

class SceneSkybox final : public engine::WorldSystem {
public:
    // nullptr when the world has none (or no world runs).
    static std::shared_ptr<ShaderMaterial> Material();
    static void Material(std::shared_ptr<ShaderMaterial> material);

private:
    std::shared_ptr<ShaderMaterial> mMaterial;
};

}  // namespace VeyraEngine
