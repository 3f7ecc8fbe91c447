/*
 * Computes the blending pass on the CPU, one destination pixel at a time. BlendingShader wraps
 * Blend in a ScreenShader, whose Run calls it with a material's inputs. Blend reads those once per
 * pass, then mixes three samples for each pixel.
 */
#include "framework/ui/BlendingShader.h"

#include <algorithm>

#include "engine/render/Texture2D.h"
#include "framework/ui/ScreenShader.h"
#include "framework/ui/ShaderMaterial.h"
#include "framework/ui/TextureSampling.h"

namespace VeyraEngine {

namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

void Blend(const ShaderMaterial& in, const engine::Texture2D& source, engine::Texture2D& destination) {
    const std::shared_ptr<engine::Texture2D> blendTex = in.GetTexture("_BlendTex");
    const std::shared_ptr<engine::Texture2D> bumpMap = in.GetTexture("_BumpMap");
    if (!blendTex || !bumpMap) {
        CopyScaled(source, destination);
        return;
    }
    // A float never set reads as 0, which gives no texture at all and, after the lower bound,
    // sharpness 1.
    const float amount = std::clamp(in.GetFloat("_BlendAmount"), 0.0f, 1.0f);
    const float sharpness = std::max(in.GetFloat("_EdgeSharpness"), 1.0f);
    const float seeThrough = std::clamp(in.GetFloat("_SeeThroughness"), 0.0f, 1.0f);
    const float distortion = in.GetFloat("_Distortion");
    const float w = static_cast<float>(destination.width()), h = static_cast<float>(destination.height());
    for (int y = 0; y < destination.height(); ++y) {
        for (int x = 0; x < destination.width(); ++x) {
            // Samples at pixel centres: for a width of 4, x = 0 gives 0.125 and x = 3 gives 0.875.
            const float u = (static_cast<float>(x) + 0.5f) / w, v = (static_cast<float>(y) + 0.5f) / h;
            const engine::Color normal = Sample(*bumpMap, u, v);
            // Red and green of 0.5 mean no shift; red 1 with distortion 0.1 reads a tenth of the
            // width further right. The shift applies even where the weight is 0.
            const engine::Color base =
                Sample(source, u + (normal.r * 2 - 1) * distortion, v + (normal.g * 2 - 1) * distortion);
            // Its alpha steers the weight: with amount 0.5 and sharpness 3, alpha 1 gives 1.5, cut
            // to 1, alpha 0.5 gives 0.5, and alpha 0 gives -0.5, cut to 0.
            const engine::Color over = Sample(*blendTex, u, v);
            // With sharpness 1 every pixel takes `amount`; higher, the texture's opaque parts come first.
            const float weight = std::clamp(amount * sharpness - (1 - over.a) * (sharpness - 1), 0.0f, 1.0f);
            const auto channel = [&](float picture, float texture) {
                return Lerp(picture, Lerp(texture, picture, seeThrough), weight);
            };
            WritePixel(destination, x, y,
                       {channel(base.r, over.r), channel(base.g, over.g), channel(base.b, over.b), base.a});
        }
    }
    destination.MarkChanged();
}

}  // namespace

std::shared_ptr<ScreenShader> BlendingShader() {
    // One instance can serve every material, since the inputs live in the material and Blend keeps
    // no state.
    static const std::shared_ptr<ScreenShader> shader =
        std::make_shared<ScreenShader>("VeyraEngine/BlendingEffect", Blend);
    return shader;
}

}  // namespace VeyraEngine
