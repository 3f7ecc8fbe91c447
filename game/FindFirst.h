#pragma once
// The first component of a type on an active object of the loaded scenes, in creation order,
// or nullptr. Stops at the first match: circles look up the game controller when they are made,
// and the controller is among the first objects of its scene.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Zelvo::Wibblo {

template <class T>
T* FindFirst() {
    if (!engine::World::HasCurrent()) return nullptr;
    for (const auto& object : engine::World::Current().objects())
        if (object && object->activeInHierarchy())
            if (T* found = object->GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace Zelvo::Wibblo
