/*
 * Builds short-lived effects out of plain scene objects, animates them with tweens and schedules
 * their removal in the same call, so a caller keeps nothing. EatBurst makes one disc and a ring of
 * dots under a single root. CutFlash draws a fading line and calls EatBurst for each point after
 * the first.
 */
#include "game/Feedback.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Fades.h"
#include "engine/tween/Tweens.h"

namespace Zelvo::Wibblo::Feedback {

namespace {
constexpr int kDots = 8;
constexpr float kDotScale = 0.14f, kDotReach = 0.9f;
constexpr float kPopFrom = 0.5f, kPopTo = 1.1f, kPopAlpha = 0.55f;
constexpr float kCutWidth = 0.28f;
constexpr int kEffectOrder = 3;  // over the circles and the head

engine::SpriteRenderer& Disc(engine::GameObject& go, const std::shared_ptr<engine::Sprite>& sprite, engine::Color color,
                             float scale) {
    // The scale is set on the object, not the renderer, so the pop can grow later by tweening its
    // transform.
    go.transform().localScale({scale, scale, 0});
    auto* renderer = go.AddComponent<engine::SpriteRenderer>();
    renderer->sprite(sprite);
    renderer->color(color);
    renderer->sortingOrder(kEffectOrder);
    return *renderer;
}
}  // namespace

void EatBurst(engine::Vector3 at, engine::Color color, const std::shared_ptr<engine::Sprite>& sprite) {
    // Leaves before anything is created. CutFlash still shows its line without a sprite, only
    // without the pops.
    if (!sprite) return;
    at.z = 0;
    engine::GameObject* root = engine::GameObject::Create("EatBurst");
    root->transform().position(at);
    // The pop: the eaten circle's colour swelling past its size as it fades.
    engine::GameObject* pop = engine::GameObject::Create("Pop", &root->transform());
    engine::SpriteRenderer& popDisc = Disc(*pop, sprite, color.WithAlpha(kPopAlpha), kPopFrom);
    engine::Tweens::Scale(pop->transform(), {kPopTo, kPopTo, 0}, kBurstSeconds).SetEase(engine::Ease::OutCubic);
    engine::Tweens::Fade(popDisc, 0, kBurstSeconds);
    // Dots at even angles (no generator): the same burst every time.
    for (int i = 0; i < kDots; ++i) {
        // Eight dots stand 45 degrees apart: i = 2 gives 90 degrees, so that dot flies to about
        // (0, 0.9) from the centre.
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kDots;
        engine::GameObject* dot = engine::GameObject::Create("Dot", &root->transform());
        engine::SpriteRenderer& dotDisc = Disc(*dot, sprite, color, kDotScale);
        const engine::Vector3 out{std::cos(angle) * kDotReach, std::sin(angle) * kDotReach, 0};
        engine::Tweens::LocalMove(dot->transform(), out, kBurstSeconds).SetEase(engine::Ease::OutCubic);
        engine::Tweens::Fade(dotDisc, 0, kBurstSeconds).SetEase(engine::Ease::InQuad);
    }
    // Removing the root takes the pop and the dots with it; the delay equals the tweens' length,
    // so they finish first.
    engine::Destroy(root, kBurstSeconds);
}

void CutFlash(const std::vector<engine::Vector3>& cut, const std::shared_ptr<engine::Sprite>& sprite) {
    // One point is only the circle that was kept, so there is neither a line to draw nor a circle
    // to pop.
    if (cut.size() < 2) return;
    engine::GameObject* root = engine::GameObject::Create("CutFlash");
    auto* line = root->AddComponent<engine::LineRenderer>();
    std::vector<engine::Vector3> points = cut;
    for (auto& p : points) p.z = 0;
    line->positionCount(static_cast<int>(points.size()));
    line->SetPositions(points);
    line->useWorldSpace(true);
    line->startWidth(kCutWidth);
    line->endWidth(kCutWidth * 0.4f);
    line->startColor(engine::Color::white());
    line->endColor(engine::Color::white().WithAlpha(0.6f));
    line->sortingOrder(kEffectOrder);
    // The flash thins and fades from the cut outwards.
    engine::Tweens::To(
        root, [] { return 1.0f; },
        [line](float f) {
            // Here f runs from 1 to 0. At f = 0.5 the widths are 0.14 and 0.056 and the alphas 0.5
            // and 0.3, so the taper keeps its proportions.
            line->startWidth(kCutWidth * f);
            line->endWidth(kCutWidth * 0.4f * f);
            line->startColor(engine::Color::white().WithAlpha(f));
            line->endColor(engine::Color::white().WithAlpha(0.6f * f));
        },
        0.0f, kCutSeconds)
        .SetTarget(line);
    // Each circle cut off pops in white (the first point is the one kept).
    for (std::size_t i = 1; i < points.size(); ++i) EatBurst(points[i], engine::Color::white(), sprite);
    // The bursts have roots of their own and are not cut short by this.
    engine::Destroy(root, kCutSeconds);
}

}  // namespace Zelvo::Wibblo::Feedback
