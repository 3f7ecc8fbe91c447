/*
 * Works out the alpha, interactability and raycast blocking in force at an object by folding
 * enabled groups into one running state. StateAt recurses up to the root and applies each level on
 * the way back, so a parent's groups count before its children's.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Register.h"

namespace engine {

const bool CanvasGroup::registered_ =
    RegisterComponent<CanvasGroup, Behaviour>("engine.CanvasGroup", "engine", [](auto& t) {
        t.Field("alpha", &CanvasGroup::alpha_);
        t.Field("interactable", &CanvasGroup::interactable_);
        t.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_);
        t.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_);
    });

CanvasGroupState CanvasGroup::Apply(CanvasGroupState state, const GameObject& object) {
    for (const auto& c : object.components()) {
        const auto* group = ComponentAs<const CanvasGroup>(c.get());
        if (!group || !group->enabled()) continue;
        // Tweens may overshoot; a group never adds light or goes negative.
        const float a = std::isfinite(group->alpha_) ? std::clamp(group->alpha_, 0.0f, 1.0f) : 0.0f;
        // The reset comes before this group's own values are folded in: alpha 0.5 under a parent
        // at 0.2 gives 0.5, not 0.1. It also drops what earlier groups on the same object
        // contributed.
        if (group->ignoreParentGroups_) state = CanvasGroupState{};
        state.alpha *= a;
        state.interactable = state.interactable && group->interactable_;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts_;
    }
    return state;
}

CanvasGroupState CanvasGroup::StateAt(const GameObject& object) {
    const Transform* parent = object.transform().parent();
    return Apply(parent ? StateAt(parent->gameObject()) : CanvasGroupState{}, object);
}

}  // namespace engine
