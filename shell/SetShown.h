#pragma once
// Shows or hides a scene-set object, which may be missing or already destroyed.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Zelvo::Plus {

inline void SetShown(const engine::Ref<engine::GameObject>& target, bool shown) {
    if (engine::GameObject* go = target.get()) go->SetActive(shown);
}

}  // namespace Zelvo::Plus
