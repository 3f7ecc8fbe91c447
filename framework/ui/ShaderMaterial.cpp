/*
 * Stores named floats and textures in small lists and hands itself to its shader as the input of a
 * full-screen pass. Setters overwrite an existing name or append a new one, so each name occurs
 * once per list.
 */
#include "framework/ui/ShaderMaterial.h"

#include <algorithm>

#include "engine/render/Texture2D.h"
#include "framework/ui/ScreenShader.h"
#include "framework/ui/TextureSampling.h"

namespace VeyraEngine {

namespace {
template <class List>
auto FindIn(List& list, std::string_view name) {
    // A linear search by exact name; List deduces as const or not, so getters and setters share
    // it.
    return std::find_if(list.begin(), list.end(), [name](const auto& entry) { return entry.first == name; });
}
}  // namespace

void ShaderMaterial::SetFloat(std::string_view name, float value) {
    if (auto it = FindIn(mFloats, name); it != mFloats.end()) {
        it->second = value;
    } else {
        mFloats.emplace_back(std::string(name), value);
    }
}

float ShaderMaterial::GetFloat(std::string_view name) const {
    auto it = FindIn(mFloats, name);
    return it == mFloats.end() ? 0.0f : it->second;
}

// Tells a stored 0 from a name that was never set, which GetFloat cannot.
bool ShaderMaterial::HasFloat(std::string_view name) const { return FindIn(mFloats, name) != mFloats.end(); }

void ShaderMaterial::SetTexture(std::string_view name, std::shared_ptr<engine::Texture2D> texture) {
    // Counts calls, not differences: setting the same texture again, or null, also raises it.
    ++mTextureWrites;
    if (auto it = FindIn(mTextures, name); it != mTextures.end()) {
        it->second = std::move(texture);
    } else {
        mTextures.emplace_back(std::string(name), std::move(texture));
    }
}

std::shared_ptr<engine::Texture2D> ShaderMaterial::GetTexture(std::string_view name) const {
    auto it = FindIn(mTextures, name);
    return it == mTextures.end() ? nullptr : it->second;
}

void ShaderMaterial::Blit(const engine::Texture2D& source, engine::Texture2D& destination) const {
    if (mShader) {
        mShader->Run(*this, source, destination);
    } else {
        CopyScaled(source, destination);
    }
}

}  // namespace VeyraEngine
