#pragma once
// The first component of a type on an active object of the loaded scenes, in creation order, or
// nullptr. Circles look up the game controller when they are made: the world's index by type
// answers without walking the scene.
#include "engine/core/World.h"

namespace Zelvo::Wibblo {

template <class T>
T* FindFirst() {
    return engine::World::HasCurrent() ? engine::World::Current().activeComponents().First<T>() : nullptr;
}

}  // namespace Zelvo::Wibblo
