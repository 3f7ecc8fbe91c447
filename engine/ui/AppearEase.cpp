/*
 * Turns the time since a panel was enabled into an alpha and a scale that rise to 1, and folds
 * them into the canvas group state its subtree is drawn with. OnEnable resets the clock, Update
 * moves it on in unscaled time, and Apply reads the result without changing the component.
 */
#include "engine/ui/AppearEase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentAs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Register.h"
#include "engine/tween/Ease.h"

namespace engine {

const bool AppearEase::registered_ =
    RegisterComponent<AppearEase, MonoBehaviour>("engine.AppearEase", "engine", [](auto& t) {
        t.Field("duration", &AppearEase::duration_);
        t.Field("fromAlpha", &AppearEase::fromAlpha_);
        t.Field("fromScale", &AppearEase::fromScale_);
    });

namespace {
// A value that is not finite becomes 1, which switches that part of the easing off.
float Within(float v, float low) { return std::isfinite(v) ? std::clamp(v, low, 1.0f) : 1.0f; }
}  // namespace

float AppearEase::fromAlpha() const { return Within(fromAlpha_, 0.3f); }
float AppearEase::fromScale() const { return Within(fromScale_, 0.9f); }

float AppearEase::progress() const {
    // Written as a negation so that NaN also counts as finished, along with zero and negative
    // durations.
    if (!(duration_ > 0)) return 1;
    return EaseProgress(Ease::OutCubic, std::clamp(elapsed_ / duration_, 0.0f, 1.0f));
}

float AppearEase::alpha() const { return fromAlpha() + (1 - fromAlpha()) * progress(); }
float AppearEase::scale() const { return fromScale() + (1 - fromScale()) * progress(); }

void AppearEase::Update() {
    // The last step may overshoot the duration; progress clamps it.
    if (elapsed_ < duration_) elapsed_ += Time::unscaledDeltaTime();
}

CanvasGroupState AppearEase::Apply(CanvasGroupState state, const GameObject& object, Rect screenRect) {
    for (const auto& c : object.components()) {
        const auto* ease = ComponentAs<const AppearEase>(c.get());
        if (!ease || !ease->isActiveAndEnabled()) continue;
        // Factors multiply with what comes from above: 0.5 there and 0.6 here draw at 0.3.
        state.alpha *= ease->alpha();
        // An ease inside another (none in the templates) zooms about the outer one's centre.
        if (state.zoom == 1)
            state.zoomCentre = {screenRect.x + screenRect.width / 2, screenRect.y + screenRect.height / 2};
        state.zoom *= ease->scale();
    }
    return state;
}

}  // namespace engine
