#pragma once
// A link button: a press opens URL through the platform.
#include <string>

#include "engine/core/MonoBehaviour.h"

class ButtonOpenUrl : public engine::MonoBehaviour {
public:
    // The maker's web page from the app settings, unless the scene sets another.
    ButtonOpenUrl();

    std::string URL;  // scene-set

    void OnClickedOpenURL();

    // Listens to the button on the same object.
    void Awake() override;
};
