#pragma once
// Alpha fades of what draws: only the alpha moves (red, green and blue stay), and each fade is
// keyed by what it fades (Kill(&sprite), Kill(material)). A shared material is an asset, not a
// scene object: its fade holds the shared_ptr until it ends.
#include <memory>

#include "engine/tween/Tweens.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Material;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace engine::Tweens {

Tween Fade(SpriteRenderer& sprite, float endAlpha, float duration);
// Text, Image, RawImage.
Tween Fade(Graphic& graphic, float endAlpha, float duration);
Tween Fade(TextMesh& text, float endAlpha, float duration);
Tween Fade(CanvasGroup& group, float endAlpha, float duration);
// Every renderer using the material at once. A null material gives an empty handle.
Tween Fade(const std::shared_ptr<Material>& material, float endAlpha, float duration);

}  // namespace engine::Tweens
