/*
 * Copies a target's visibility onto this object's canvas group, at start and again in each
 * LateUpdate. An inactive parent of the target counts as hidden too; without a target or an own
 * group nothing is written.
 */
#include "shell/FollowShown.h"

#include "engine/data/Register.h"
#include "engine/ui/CanvasGroup.h"

namespace Zelvo::Plus {

namespace {
const bool registered = engine::RegisterComponent<FollowShown, engine::MonoBehaviour>(
    "Zelvo.Plus.FollowShown", "Zelvo.Plus", [](auto& t) { t.Field("target", &FollowShown::target); });
}  // namespace

void FollowShown::Follow() {
    const engine::GameObject* followed = target.get();
    engine::CanvasGroup* own = GetComponent<engine::CanvasGroup>();
    if (!followed || !own) return;
    own->alpha(followed->activeInHierarchy() ? engine::CanvasGroup::StateAt(*followed).alpha : 0.0f);
}

}  // namespace Zelvo::Plus
