/*
 * Decides whether a widget may react, from its own flag, its active state and the canvas groups.
 * The walk through the groups comes last, so it is skipped when a cheaper test fails.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/data/Register.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

const bool Selectable::registered_ = RegisterComponent<Selectable, Behaviour>(
    "engine.Selectable", "engine", [](auto& t) { t.Field("interactable", &Selectable::interactable_); });

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::StateAt(gameObject()).interactable;
}

}  // namespace engine
