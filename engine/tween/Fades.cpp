/*
 * Turns each fade into a call to To with a getter and a setter for the alpha. Sprites, graphics
 * and text meshes share one template that works on their whole color, while a canvas group exposes
 * its alpha directly. The object being faded is also passed as the tween's target.
 */
#include "engine/tween/Fades.h"

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::Tweens {

namespace {
// Any type with color() and color(Color): only the alpha moves.
template <class T>
Tween FadeColorAlpha(TweenTarget target, T* p, float endAlpha, float duration) {
    // The setter reads the color afresh on each call, so red, green and blue changed elsewhere
    // during the fade are kept.
    return To(
        target, [p] { return p->color().a; }, [p](float a) { p->color(p->color().WithAlpha(a)); }, endAlpha, duration);
}
}  // namespace

Tween Fade(SpriteRenderer& sprite, float endAlpha, float duration) {
    return FadeColorAlpha(&sprite, &sprite, endAlpha, duration);
}

Tween Fade(Graphic& graphic, float endAlpha, float duration) {
    return FadeColorAlpha(&graphic, &graphic, endAlpha, duration);
}

Tween Fade(TextMesh& text, float endAlpha, float duration) { return FadeColorAlpha(&text, &text, endAlpha, duration); }

Tween Fade(CanvasGroup& group, float endAlpha, float duration) {
    CanvasGroup* p = &group;
    return To(
        p, [p] { return p->alpha(); }, [p](float a) { p->alpha(a); }, endAlpha, duration);
}

Tween Fade(const std::shared_ptr<Material>& material, float endAlpha, float duration) {
    if (!material) return {};
    // The accessors share ownership: the asset lasts as long as its fade.
    return To(
        material, [m = material] { return m->color().a; },
        [m = material](float a) { m->color(m->color().WithAlpha(a)); }, endAlpha, duration);
}

}  // namespace engine::Tweens
