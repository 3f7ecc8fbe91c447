#pragma once
// Recognises a sprite whose picture is a plain round disc (one colour, soft or hard edge), so the
// renderers can draw it as a smooth circle at any scale instead of stretching a bitmap.
#include "engine/render/Texture2D.h"

namespace engine {

// Sets sprite.discRadius and sprite.discColor when the sprite's rect holds such a disc, else
// leaves discRadius at 0. Returns whether it is a disc.
bool DetectDisc(Sprite& sprite);

}  // namespace engine
