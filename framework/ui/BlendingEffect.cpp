/*
 * Adds a full-screen blend to the renderer for as long as the component is enabled. OnEnable
 * registers an image pass whose callback runs OnRenderImage; there UpdateMaterial checks the
 * inputs and prepares the material, the floats are written and the material draws. The textures of
 * the last drawn frame are remembered so that the next UpdateMaterial can tell a swap. Static
 * initialisers make the component and the shader resource known to the engine's registries.
 */
#include "framework/ui/BlendingEffect.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/World.h"
#include "engine/data/Register.h"
#include "engine/data/Resources.h"
#include "engine/files/FileReader.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "framework/ui/BlendingShader.h"
#include "framework/ui/ScreenShader.h"
#include "framework/ui/ShaderMaterial.h"
#include "framework/ui/TextureSampling.h"

const bool BlendingEffect::registered_ =
    engine::RegisterComponent<BlendingEffect, engine::MonoBehaviour>("BlendingEffect", "VeyraEngine", [](auto& t) {
        t.Field("amount", &BlendingEffect::amount);
        t.Field("minBlendingValue", &BlendingEffect::minBlendingValue);
        t.Field("maxBlendingValue", &BlendingEffect::maxBlendingValue);
        t.Field("edgeSharpness", &BlendingEffect::edgeSharpness);
        t.Field("seethroughness", &BlendingEffect::seethroughness);
        t.Field("distortion", &BlendingEffect::distortion);
        t.Field("mainTexture", &BlendingEffect::mainTexture);
        t.Field("normalTexture", &BlendingEffect::normalTexture);
        t.Field("shader", &BlendingEffect::shader);
        for (const char* name :
             {"Amount", "SeeThroughness", "Distortion", "EdgeSharpness", "MinBlendingValue", "MaxBlendingValue"})
            t.Property(name, "float");
        t.Property("MainTexture", "engine.Texture2D");
        t.Property("NormalTexture", "engine.Texture2D");
    });

namespace {
// Shaders are built in; a ".shader" resource names one ("Blending"), so scenes can pick it.
const bool kShaderLoader = [] {
    engine::Resources::RegisterLoader<VeyraEngine::ScreenShader>(
        {".shader"}, [](const std::string& file, engine::World&) -> std::shared_ptr<VeyraEngine::ScreenShader> {
            const engine::FileText text = engine::FileReader::Read(file, 4096);
            // The view points into `text`, so `text` must stay alive until the comparison.
            // Trimming lets a file that ends in a newline still match.
            std::string_view name = text.text;
            while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.remove_suffix(1);
            while (!name.empty() && std::isspace(static_cast<unsigned char>(name.front()))) name.remove_prefix(1);
            return name == "Blending" ? VeyraEngine::BlendingShader() : nullptr;
        });
    return true;
}();
}  // namespace

void BlendingEffect::OnEnable() {
    // The callback holds a bare `this`, so the pass has to be removed before the component dies;
    // passId_ is the handle for that.
    passId_ = engine::World::Current().GetSystem<engine::RenderSystem>().AddImagePass(
        [this](const engine::Texture2D& source, engine::Texture2D& destination) {
            OnRenderImage(source, destination);
        });
}

void BlendingEffect::OnDisable() {
    // Looks the system up by pointer and skips the removal when there is none, where OnEnable
    // takes a reference.
    if (auto* render = engine::World::Current().FindSystem<engine::RenderSystem>()) render->RemoveImagePass(passId_);
    passId_ = 0;
}

// A copy makes its own material.
BlendingEffect::BlendingEffect(const BlendingEffect& other)
    : engine::MonoBehaviour(other),
      amount(other.amount),
      minBlendingValue(other.minBlendingValue),
      maxBlendingValue(other.maxBlendingValue),
      edgeSharpness(other.edgeSharpness),
      seethroughness(other.seethroughness),
      distortion(other.distortion),
      mainTexture(other.mainTexture),
      normalTexture(other.normalTexture),
      shader(other.shader) {}

// With bounds 0.2 and 0.8, an amount of 0.5 gives 0.2 + 0.5 * 0.6 = 0.5. The outer clamp matters
// for bounds beyond 0..1: 0 and 2 with 0.75 give 1.5, cut to 1.
float BlendingEffect::BlendAmount() const {
    return std::clamp(minBlendingValue + std::clamp(amount, 0.0f, 1.0f) * (maxBlendingValue - minBlendingValue), 0.0f,
                      1.0f);
}

bool BlendingEffect::UpdateMaterial() {
    if (!mainTexture || !normalTexture || !shader) return false;
    if (!material) {
        material = std::make_shared<VeyraEngine::ShaderMaterial>(shader);
        material->SetTexture("_BlendTex", mainTexture);
        material->SetTexture("_BumpMap", normalTexture);
    }
    // Compares pointers, not pixels. On the frame that creates the material the remembered
    // textures are still null, so both are set once more.
    if (mainTexture != _lastMainTex) material->SetTexture("_BlendTex", mainTexture);
    if (normalTexture != _lastNormalTex) material->SetTexture("_BumpMap", normalTexture);
    return true;
}

void BlendingEffect::OnRenderImage(const engine::Texture2D& source, engine::Texture2D& destination) {
    // The destination still has to be filled. Returning here leaves the remembered textures alone,
    // so a swap made meanwhile is noticed on the next complete frame.
    if (!UpdateMaterial()) {
        VeyraEngine::CopyScaled(source, destination);
        return;
    }
    material->SetFloat("_BlendAmount", BlendAmount());
    material->SetFloat("_EdgeSharpness", edgeSharpness);
    material->SetFloat("_SeeThroughness", seethroughness);
    material->SetFloat("_Distortion", distortion);
    material->Blit(source, destination);
    _lastMainTex = mainTexture;
    _lastNormalTex = normalTexture;
}

// Blend raises the value to 1 as well, so a lower one given through the setter draws like 1.
void BlendingEffect::OnValidate() { edgeSharpness = std::max(edgeSharpness, 1.0f); }
