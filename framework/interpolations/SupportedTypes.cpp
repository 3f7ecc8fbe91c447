/*
 * Builds the set of runtime type identities that interpolation accepts, held in a function-local
 * static so that a caller running during static initialization still finds it filled; callers
 * share that one set.
 */
#include "framework/interpolations/SupportedTypes.h"

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/RectOffset.h"
#include "engine/math/Vector.h"

namespace VeyraEngine::Interpolations {

const TypeSet& SupportedInterpolationTypes() {
    static const TypeSet types{
        typeid(float),
        typeid(int),
        typeid(engine::Vector2),
        typeid(engine::Vector3),
        typeid(engine::Vector4),
        typeid(engine::Quaternion),
        typeid(engine::Color),
        typeid(engine::Rect),
        typeid(engine::RectOffset),
    };
    return types;
}

}  // namespace VeyraEngine::Interpolations
