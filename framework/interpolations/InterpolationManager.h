#pragma once
// One pool of reusable interpolations per value type, each made on first use with five objects.
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "framework/interpolations/InterpolationPool.h"

namespace VeyraEngine::Interpolations {

class InterpolationManager {
public:
    InterpolationManager() = default;

    template <class T>
    std::shared_ptr<Interpolation<T>> Pop(T starts, T ends, float duration, typename Interpolation<T>::Setter setter) {
        auto& slot = pools[typeid(T)];
        if (!slot) slot = std::make_unique<InterpolationPool<T>>(kInitialCapacity);
        return static_cast<InterpolationPool<T>&>(*slot).Pop(std::move(starts), std::move(ends), duration,
                                                             std::move(setter));
    }

    template <class T>
    void Push(Interpolation<T>& interpolation) {
        Push(static_cast<InterpolationBase&>(interpolation));
    }
    // Back to the pool of the interpolation's value type; ignored when that type has no pool.
    void Push(InterpolationBase& interpolation);

    // Clears every pool; the pools stay registered.
    void Clear();

    // The pool of T, or nullptr before the first Pop of T.
    template <class T>
    const InterpolationPool<T>* PoolOf() const {
        const auto it = pools.find(typeid(T));
        return it == pools.end() ? nullptr : static_cast<const InterpolationPool<T>*>(it->second.get());
    }

private:
    static constexpr int kInitialCapacity = 5;
    std::unordered_map<std::type_index, std::unique_ptr<IInterpolationPool>> pools;
};

}  // namespace VeyraEngine::Interpolations
