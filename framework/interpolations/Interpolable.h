#pragma once
// The value-type-free face of an interpolation: what callbacks receive and chained calls return.
#include <functional>

namespace VeyraEngine::Interpolations {

class Interpolable {
public:
    using Callback = std::function<void(Interpolable&)>;

    virtual ~Interpolable() = default;
    virtual Interpolable& Start() = 0;
    // Adds an action for the end of every pass, after those added before.
    virtual Interpolable& OnComplete(Callback action) = 0;
};

}  // namespace VeyraEngine::Interpolations
