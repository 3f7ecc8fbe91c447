#include "engine/ui/Button.h"

#include "engine/data/Register.h"

namespace engine {

const bool Button::registered_ = RegisterComponent<Button, Selectable>(
    "engine.Button", "engine", [](auto& t) { t.Field("onClick", &Button::clickTargets_); });

void Button::Press() {
    if (!IsInteractable()) return;
    // A bound method may destroy this button: work from copies and check it is still there.
    const Ref<Button> self(this);
    const std::vector<ClickTarget> targets = clickTargets_;
    for (const ClickTarget& t : targets) t.Call(this);
    if (self) onClick_.Invoke();
}

}  // namespace engine
