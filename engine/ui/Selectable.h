#pragma once
// Base of the widgets the pointer works: buttons, toggles, sliders. A widget that is not
// interactable (itself, or through a canvas group above it) still catches the pointer but ignores it.
#include "engine/core/Behaviour.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Selectable : public Behaviour, public IPointerClickHandler {
public:
    bool interactable() const { return interactable_; }
    void interactable(bool on) { interactable_ = on; }
    // Interactable, enabled on an active object, and allowed by every canvas group above it.
    bool IsInteractable() const;

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    void OnPointerClick(const PointerEvent&) override {}

private:
    static const bool registered_;
    bool interactable_ = true;
};

}  // namespace engine
