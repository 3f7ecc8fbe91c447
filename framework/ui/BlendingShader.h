#pragma once
// The blending effect's shader: the picture, distorted by a normal map, with a texture blended
// over it. Inputs: the source picture, "_BlendTex" and "_BumpMap", "_BlendAmount" (0..1, how
// much of the texture shows), "_EdgeSharpness" (1: an even blend; higher: the texture's alpha
// decides where it shows first, with a sharper edge), "_SeeThroughness" (how much of the picture
// shows through the texture) and "_Distortion" (how far the normal map shifts the picture).
#include <memory>

namespace VeyraEngine {

class ScreenShader;

std::shared_ptr<ScreenShader> BlendingShader();

}  // namespace VeyraEngine
