/*
 * Keeps an on/off state that a click flips, and switches the graphic's enabled flag along with it
 * before any listener is told.
 */
#include "engine/ui/Toggle.h"

#include "engine/data/Register.h"

namespace engine {

const bool Toggle::registered_ = RegisterComponent<Toggle, Selectable>("engine.Toggle", "engine", [](auto& t) {
    t.Field("isOn", &Toggle::isOn_);
    t.Field("graphic", &Toggle::graphic_);
});

void Toggle::isOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged_.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowGraphic();
}

void Toggle::graphic(Ref<Graphic> g) {
    graphic_ = std::move(g);
    ShowGraphic();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) isOn(!isOn_);
}

void Toggle::ShowGraphic() {
    // With no graphic set the toggle still works and only keeps its state.
    if (Graphic* g = graphic_.get()) g->enabled(isOn_);
}

}  // namespace engine
