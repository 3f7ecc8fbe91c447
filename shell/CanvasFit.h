#pragma once
// Fits the UI to the screen: a screen relatively wider than the layout's reference scales the
// layout by height, one as tall or taller scales it by width. The choice is made again whenever
// the screen changes size (a resized window, a turned phone).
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
    // Fits again after a size change, before the frame's UI is laid out.
    void Update() override;

private:
    void Fit();
    void SetCanvasBySize();
    void SetMatch(float match);

    int mFittedWidth = 0, mFittedHeight = 0;  // the screen size the choice was made for
};

}  // namespace Pellorin::Plus
