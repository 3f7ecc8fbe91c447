#pragma once
// One pool of reusable interpolations per value type, each made on first use with five objects.
#include <memory>
#include <typeindex>
#include <vector>

#include "framework/interpolations/InterpolationPool.h"

namespace VeyraEngine::Interpolations {

class InterpolationManager {
public:
    InterpolationManager() = default;

    template <class T>
    std::shared_ptr<Interpolation<T>> Pop(T starts, T ends, float duration, typename Interpolation<T>::Setter setter) {
        return PoolFor<T>().Pop(std::move(starts), std::move(ends), duration, std::move(setter));
    }
    // The same, writing straight into `*target`.
    template <class T>
    std::shared_ptr<Interpolation<T>> Pop(T* target, T starts, T ends, float duration) {
        return PoolFor<T>().Pop(target, std::move(starts), std::move(ends), duration);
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
        return static_cast<const InterpolationPool<T>*>(Find(typeid(T)));
    }

private:
    static constexpr int kInitialCapacity = 5;
    template <class T>
    InterpolationPool<T>& PoolFor() {
        IInterpolationPool* pool = Find(typeid(T));
        if (!pool) pool = Add(typeid(T), std::make_unique<InterpolationPool<T>>(kInitialCapacity));
        return static_cast<InterpolationPool<T>&>(*pool);
    }
    // A handful of types: a short list compares type identities instead of hashing their names.
    IInterpolationPool* Find(std::type_index type) const;
    IInterpolationPool* Add(std::type_index type, std::unique_ptr<IInterpolationPool> pool);
    struct Entry {
        std::type_index type;
        std::unique_ptr<IInterpolationPool> pool;
    };
    std::vector<Entry> pools;
};

}  // namespace VeyraEngine::Interpolations
