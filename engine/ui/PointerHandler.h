#pragma once
// What a UI element hears from the pointer. A script that wants taps on its element (without being
// a Button) derives from IPointerClickHandler next to MonoBehaviour, with MonoBehaviour first.
// Event positions are the input's: screen pixels with y growing upwards.
#include "engine/input/PointerEvent.h"

namespace engine {

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    // A press and a release over the same element.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

}  // namespace engine
