#pragma once
// A full-screen effect of a camera: blends mainTexture and the normal map normalTexture over the
// rendered picture through its shader. The material is made from the shader on first use and
// kept; the textures reach it only when they change, the four floats every frame.
#include <memory>

#include "engine/core/MonoBehaviour.h"

namespace engine {
class Texture2D;
}

namespace VeyraEngine {
class ScreenShader;
class ShaderMaterial;
}  // namespace VeyraEngine

class BlendingEffect : public engine::MonoBehaviour {
public:
    BlendingEffect() = default;
    BlendingEffect(const BlendingEffect& other);

    // The camera's full-screen pass, once per rendered frame: `source` is the rendered picture,
    // `destination` the camera's target. Without both textures and the shader the picture passes
    // through unchanged.
    void OnRenderImage(const engine::Texture2D& source, engine::Texture2D& destination);
    // The editor's check of an edited value: edge sharpness is at least 1.
    void OnValidate();
    // While enabled, the effect is one of the renderer's full-screen passes.
    void OnEnable() override;
    void OnDisable() override;

    float Amount() const { return amount; }
    void Amount(float value) { amount = value; }
    float SeeThroughness() const { return seethroughness; }
    void SeeThroughness(float value) { seethroughness = value; }
    float Distortion() const { return distortion; }
    void Distortion(float value) { distortion = value; }
    float EdgeSharpness() const { return edgeSharpness; }
    void EdgeSharpness(float value) { edgeSharpness = value; }
    float MinBlendingValue() const { return minBlendingValue; }
    void MinBlendingValue(float value) { minBlendingValue = value; }
    float MaxBlendingValue() const { return maxBlendingValue; }
    void MaxBlendingValue(float value) { maxBlendingValue = value; }
    const std::shared_ptr<engine::Texture2D>& MainTexture() const { return mainTexture; }
    void MainTexture(std::shared_ptr<engine::Texture2D> value) { mainTexture = std::move(value); }
    const std::shared_ptr<engine::Texture2D>& NormalTexture() const { return normalTexture; }
    void NormalTexture(std::shared_ptr<engine::Texture2D> value) { normalTexture = std::move(value); }
    void Shader(std::shared_ptr<VeyraEngine::ScreenShader> value) { shader = std::move(value); }

    // nullptr until the first frame drawn with all inputs.
    const std::shared_ptr<VeyraEngine::ShaderMaterial>& Material() const { return material; }
    // "_BlendAmount": amount, clamped to 0..1, placed between the bounds, clamped to 0..1 again.
    float BlendAmount() const;

private:
    static const bool registered_;
    bool UpdateMaterial();

    std::shared_ptr<engine::Texture2D> _lastMainTex;
    std::shared_ptr<engine::Texture2D> _lastNormalTex;
    float amount = 0.5f;
    float minBlendingValue = 0;
    float maxBlendingValue = 1;
    float edgeSharpness = 1;
    float seethroughness = 0.2f;
    float distortion = 0.1f;
    std::shared_ptr<engine::Texture2D> mainTexture;     // scene-set
    std::shared_ptr<engine::Texture2D> normalTexture;   // scene-set
    std::shared_ptr<VeyraEngine::ScreenShader> shader;  // scene-set
    std::shared_ptr<VeyraEngine::ShaderMaterial> material;
    int passId_ = 0;
};
