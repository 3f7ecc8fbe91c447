/*
 * Keeps one pool per value type and routes each ended interpolation to the pool matching its
 * runtime type.
 */
#include "framework/interpolations/InterpolationManager.h"

#include "engine/data/Register.h"

namespace VeyraEngine::Interpolations {

namespace {
const bool registered =
    engine::RegisterType<InterpolationManager>("VeyraEngine.Interpolations.InterpolationManager", "VeyraEngine");
}

IInterpolationPool* InterpolationManager::Find(std::type_index type) const {
    // A linear search; the first entry of a type wins, since Add does not check for duplicates.
    for (const Entry& e : pools)
        if (e.type == type) return e.pool.get();
    return nullptr;
}

IInterpolationPool* InterpolationManager::Add(std::type_index type, std::unique_ptr<IInterpolationPool> pool) {
    pools.push_back({type, std::move(pool)});
    // The pool is owned through a pointer, so this address survives later additions.
    return pools.back().pool.get();
}

void InterpolationManager::Push(InterpolationBase& interpolation) {
    // An interpolation whose type has no pool is simply not kept.
    if (IInterpolationPool* pool = Find(interpolation.valueType())) pool->Push(interpolation);
}

void InterpolationManager::Clear() {
    for (Entry& e : pools) e.pool->Clear();
}

}  // namespace VeyraEngine::Interpolations
