#pragma once
// A push button. A click calls the methods the scene bound to it (field "onClick": a list of
// {"target": ref, "method": name}), then the listeners added in code.
#include <vector>

#include "engine/ui/ClickTarget.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable {
public:
    Event<>& onClick() { return onClick_; }
    const std::vector<ClickTarget>& clickTargets() const { return clickTargets_; }
    void AddClickTarget(ClickTarget target) { clickTargets_.push_back(std::move(target)); }

    // Clicks the button as the pointer would: only while it is interactable.
    void Press();
    void OnPointerClick(const PointerEvent&) override { Press(); }

private:
    static const bool registered_;
    UiEvent<> onClick_;
    std::vector<ClickTarget> clickTargets_;
};

}  // namespace engine
