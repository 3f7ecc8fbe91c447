#pragma once
// An on/off switch. Its graphic (a check mark) is shown only while it is on.
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Toggle : public Selectable {
public:
    bool isOn() const { return isOn_; }
    // Tells the listeners when the value changes.
    void isOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Event<bool>& onValueChanged() { return onValueChanged_; }
    const Ref<Graphic>& graphic() const { return graphic_; }
    void graphic(Ref<Graphic> g);

    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnEnableInternal() override { ShowGraphic(); }

private:
    void ShowGraphic();

    static const bool registered_;
    bool isOn_ = true;
    Ref<Graphic> graphic_;
    UiEvent<bool> onValueChanged_;
};

}  // namespace engine
