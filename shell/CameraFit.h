#pragma once
// Fits the world to the screen as CanvasFit fits the UI: on a screen taller than the reference
// layout, where the UI scales by the screen's width, the camera shows more height so that the world
// keeps the reference's width and scales with the UI; on other screens both scale by height and
// the camera keeps its authored size. Made again whenever the screen changes size.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"

namespace Pellorin::Plus {

class CameraFit : public engine::MonoBehaviour {
public:
    engine::Vector2 referenceResolution{540, 960};  // scene-set: the UI layout's reference

    // Before the game measures its playfield.
    void Awake() override;
    // Fits again after a size change, before the frame's game code reads the camera.
    void Update() override;

private:
    void Fit();

    engine::Ref<engine::Camera> mCamera;  // the own object's
    float mAuthoredSize = 0;              // the camera's orthographic size as the scene set it
    int mFittedWidth = 0, mFittedHeight = 0;
};

}  // namespace Pellorin::Plus
