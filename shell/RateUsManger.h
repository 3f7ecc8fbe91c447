#pragma once
// The rate-the-app panel: every fourth automatic request shows it with a never button, until
// the player chooses never. The count lives in the stored settings, so it survives restarts.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace Zelvo::Plus {

class RateUsManger : public engine::MonoBehaviour {
public:
    static inline engine::Ref<RateUsManger> instance;

    engine::Ref<engine::GameObject> RateUI;    // scene-set: the panel
    engine::Ref<engine::GameObject> NeverBtn;  // scene-set: the never button inside the panel
    std::string Link;                          // setting: this app's store page

    // Counts the request; the fourth since the panel last showed shows it with the never button.
    void RateUIAutoShow();
    // Shows the panel; the never button stays as it is.
    void RateUIShow();
    void RateUIHide();
    // Stops the automatic showing for good.
    void NeverShow();
    void OpenUrl();

    void Awake() override;
    void Start() override;
};

}  // namespace Zelvo::Plus
