#pragma once
// Finding components on the active scene objects of the loaded scenes, in creation order,
// without building lists (the singleton look-up runs on every facade call).
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace VeyraEngine::DesignPatterns {

template <class T>
struct ActiveComponents {
    T* first = nullptr;
    T* firstOther = nullptr;  // the first one that is not `except`
    int count = 0;
};

template <class T>
ActiveComponents<T> FindActiveComponents(const T* except = nullptr) {
    ActiveComponents<T> result;
    if (!engine::World::HasCurrent()) return result;
    for (const auto& entry : engine::World::Current().objects()) {
        if (!entry || !entry->activeInHierarchy()) continue;
        for (const auto& component : entry->components()) {
            T* match = dynamic_cast<T*>(component.get());
            if (!match) continue;
            if (!result.first) result.first = match;
            if (!result.firstOther && match != except) result.firstOther = match;
            ++result.count;
        }
    }
    return result;
}

}  // namespace VeyraEngine::DesignPatterns
