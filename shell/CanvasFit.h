#pragma once
// Fits the UI to the screen: a screen relatively wider than the layout's reference scales the
// layout by height, one as tall or taller scales it by width.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasScaler.h"

namespace Pellorin::Plus {

class CanvasFit : public engine::MonoBehaviour {
public:
    engine::Ref<engine::CanvasScaler> GameCanvas;  // the own object's scaler, found at start
    float SystemNum = 0;                           // screen height / width
    float CanvasNum = 0;                           // reference height / width

    void SetMatch1();
    void SetMatch0();

    void Start() override;

private:
    void SetCanvasBySize();
    void SetMatch(float match);
};

}  // namespace Pellorin::Plus
