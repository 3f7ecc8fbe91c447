#pragma once
// The inputs of a shader by name: floats and textures ("_BlendAmount", "_BumpMap"). The engine's
// Material carries a colour only; full-screen effects and the sky box keep their inputs here.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Texture2D;
}

namespace VeyraEngine {

class ScreenShader;

class ShaderMaterial {
public:
    explicit ShaderMaterial(std::shared_ptr<ScreenShader> shader = nullptr) : mShader(std::move(shader)) {}

    const std::shared_ptr<ScreenShader>& shader() const { return mShader; }

    void SetFloat(std::string_view name, float value);
    // 0 when never set.
    float GetFloat(std::string_view name) const;
    bool HasFloat(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<engine::Texture2D> texture);
    // nullptr when never set.
    std::shared_ptr<engine::Texture2D> GetTexture(std::string_view name) const;
    // How many texture inputs were set so far: textures are bound only when they change.
    int textureWrites() const { return mTextureWrites; }

    // One full-screen pass: `source` into `destination` through the shader; a plain copy
    // (scaled to the destination) without one.
    void Blit(const engine::Texture2D& source, engine::Texture2D& destination) const;

private:
    std::shared_ptr<ScreenShader> mShader;
    std::vector<std::pair<std::string, float>> mFloats;
    std::vector<std::pair<std::string, std::shared_ptr<engine::Texture2D>>> mTextures;
    int mTextureWrites = 0;
};

}  // namespace VeyraEngine
