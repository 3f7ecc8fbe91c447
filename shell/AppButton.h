#pragma once
// One cross-promotion button: the app's icon and name; a tap opens its store page.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "shell/AppInfo.h"

namespace Zelvo::Plus {

class AppButton : public engine::MonoBehaviour, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::RawImage> img;  // scene-set: shows the icon
    engine::Ref<engine::Text> text;     // scene-set: shows the name
    AppInfo _info;

    // Shows `info`; a missing icon texture leaves the picture empty.
    void SetInfo(const AppInfo& info);
    // Opens the app's Android store address (the template's button calls it, so that the press
    // shows and clicks like every other button).
    void OpenStore();
    void OnPointerClick(const engine::PointerEvent&) override { OpenStore(); }
};

}  // namespace Zelvo::Plus
