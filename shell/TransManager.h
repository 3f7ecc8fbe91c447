#pragma once
// The app's language: chosen at start-up (the stored choice, else the device's language when the
// panel offers it, else English), switched from the language panel, and remembered.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace Zelvo::Plus {

class TransManager : public engine::MonoBehaviour {
public:
    static inline engine::Ref<TransManager> instance;

    engine::Ref<engine::GameObject> TransUI;  // scene-set: the language panel
    // Scene-set: the panel's entries, each named after the Language member it offers.
    engine::Ref<engine::GameObject> TransList;

    // `name` is a Language member name, in any letter case; any other name (one stored by an
    // older version, say) means English, and English is then what is stored.
    void Changelanguage(std::string_view name);
    void UIShow();
    void UIHide();

    void Awake() override;
    void Start() override;

private:
    bool PanelOffers(std::string_view name) const;
    void MarkChosen(std::string_view name);
};

}  // namespace Zelvo::Plus
