#pragma once
// Questions about the ancestors of a transform (its parent up to the root; never itself).
#include <concepts>

#include "engine/core/Transform.h"

namespace VeyraEngine::Extensions {

class TransformExtensions {
public:
    // True at the first ancestor the predicate holds for; false for a root transform.
    template <std::predicate<const engine::Transform&> Predicate>
    static bool TrueForAnyParent(const engine::Transform& transform, Predicate&& predicate) {
        for (const engine::Transform* t = transform.parent(); t; t = t->parent()) {
            if (predicate(*t)) return true;
        }
        return false;
    }

    // True when the predicate holds for every ancestor, so true for a root transform.
    template <std::predicate<const engine::Transform&> Predicate>
    static bool TrueForAllParent(const engine::Transform& transform, Predicate&& predicate) {
        return !TrueForAnyParent(transform, [&predicate](const engine::Transform& t) { return !predicate(t); });
    }
};

}  // namespace VeyraEngine::Extensions
