#include "framework/interpolations/InterpolationManager.h"

#include "engine/data/Register.h"

namespace VeyraEngine::Interpolations {

namespace {
const bool registered =
    engine::RegisterType<InterpolationManager>("VeyraEngine.Interpolations.InterpolationManager", "VeyraEngine");
}

void InterpolationManager::Push(InterpolationBase& interpolation) {
    const auto it = pools.find(interpolation.valueType());
    if (it != pools.end()) it->second->Push(interpolation);
}

void InterpolationManager::Clear() {
    for (auto& [type, pool] : pools) pool->Clear();
}

}  // namespace VeyraEngine::Interpolations
