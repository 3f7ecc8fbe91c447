#pragma once
// Fades of a canvas group's alpha through the framework's interpolations. Each returns the
// interpolation, not started (the caller starts it); it is bound to the group's scene object, so
// it ends when that object is destroyed and stands still while it is hidden.
#include <memory>

#include "framework/interpolations/Interpolable.h"

namespace engine {
class CanvasGroup;
}

namespace VeyraEngine::Extensions {

class CanvasGroupExtensions {
public:
    // The alpha jumps to `from` at once, then goes linearly to `to` over `duration` seconds.
    static std::shared_ptr<Interpolations::Interpolable> DOFade(engine::CanvasGroup& canvas, float from, float to,
                                                                float duration);
    // Activates the group's object, then fades 0 -> 1.
    static std::shared_ptr<Interpolations::Interpolable> DOFadeIn(engine::CanvasGroup& canvas, float duration);
    // Fades 1 -> 0, then deactivates the group's object.
    static std::shared_ptr<Interpolations::Interpolable> DOFadeOut(engine::CanvasGroup& canvas, float duration);
};

}  // namespace VeyraEngine::Extensions
