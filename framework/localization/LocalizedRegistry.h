#pragma once
// Internal to the localized components: their start-up steps and registries, shared by the text
// and the sprite components.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace VeyraEngine::Localization::detail {

// Runs the store's load step; when it succeeds, `refresh` runs once, on the first frame on
// which the store is initialized. False when the load failed.
bool LoadStoreThenRefresh(std::function<void()> refresh);

// Adds a started component once. Entries of destroyed components are dropped on the way, so a
// refresh never reaches them and the registry does not grow with every reloaded scene.
template <class T>
void Register(std::vector<engine::Ref<T>>& registry, T& component) {
    std::erase_if(registry, [](const engine::Ref<T>& entry) { return !entry; });
    if (std::find(registry.begin(), registry.end(), &component) == registry.end()) registry.emplace_back(&component);
}

// In registration order; a component destroyed meanwhile is skipped. By index, so that a
// refresh that starts another component cannot invalidate the walk.
template <class T>
void RefreshAll(const std::vector<engine::Ref<T>>& registry, void (T::*refresh)()) {
    for (std::size_t i = 0; i < registry.size(); ++i)
        if (T* component = registry[i].get()) (component->*refresh)();
}

}  // namespace VeyraEngine::Localization::detail
