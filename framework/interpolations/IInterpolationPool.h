#pragma once
// A pool of one value type, seen without its type (the manager keeps one per type).

namespace VeyraEngine::Interpolations {

class InterpolationBase;

class IInterpolationPool {
public:
    virtual ~IInterpolationPool() = default;
    // Forgets every object; those handed out stay valid for their holders.
    virtual void Clear() = 0;
    // Takes back an ended interpolation of this pool's type.
    virtual void Push(InterpolationBase& interpolation) = 0;
};

}  // namespace VeyraEngine::Interpolations
