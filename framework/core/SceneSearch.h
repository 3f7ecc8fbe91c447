#pragma once
// Finding components on the active scene objects of the loaded scenes, in creation order, through
// the world's index by type: the cost is that of what is found (the singleton look-up runs on
// every facade call).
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
    using engine::ComponentIndex;
    engine::World::Current().activeComponents().ForEach<T>([&](T& match) {
        if (!result.first || ComponentIndex::Before(match, *result.first)) result.first = &match;
        if (&match != except && (!result.firstOther || ComponentIndex::Before(match, *result.firstOther)))
            result.firstOther = &match;
        ++result.count;
    });
    return result;
}

}  // namespace VeyraEngine::DesignPatterns
