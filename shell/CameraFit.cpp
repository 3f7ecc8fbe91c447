/*
 * Enlarges an orthographic camera's view on screens taller than the reference layout. Awake
 * records the authored size and fits once; Update compares the screen with the last fitted size
 * and fits again on a change.
 */
#include "shell/CameraFit.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/data/Register.h"
#include "engine/input/Screen.h"

namespace Pellorin::Plus {

namespace {
const bool registered = engine::RegisterComponent<CameraFit, engine::MonoBehaviour>(
    "Pellorin.Plus.CameraFit", "Zelvo.Plus",
    [](auto& t) { t.Field("referenceResolution", &CameraFit::referenceResolution); });
}  // namespace

void CameraFit::Awake() {
    mCamera = GetComponent<engine::Camera>();
    if (!mCamera) {
        engine::Debug::LogError("CameraFit needs a Camera on " + gameObject().name(), this);
        return;
    }
    mAuthoredSize = mCamera->orthographicSize();
    Fit();
}

void CameraFit::Update() {
    if (mCamera && (engine::Screen::width() != mFittedWidth || engine::Screen::height() != mFittedHeight)) Fit();
}

void CameraFit::Fit() {
    mFittedWidth = engine::Screen::width();
    mFittedHeight = engine::Screen::height();
    engine::Camera* camera = mCamera.get();
    if (!camera || referenceResolution.x <= 0 || referenceResolution.y <= 0) return;
    // Height over width, of the screen and of the reference; above 1 the screen is the taller.
    const float taller = (static_cast<float>(mFittedHeight) / static_cast<float>(mFittedWidth)) /
                         (referenceResolution.y / referenceResolution.x);
    // Scales from the authored size, not the current one, so repeated fits do not add up. With the
    // 540 x 960 reference a 1080 x 2400 screen gives 2.222 / 1.778 = 1.25, so size 5 becomes 6.25;
    // a 1920 x 1080 screen gives about 0.32 and keeps 5.
    camera->orthographicSize(mAuthoredSize * std::max(taller, 1.0f));
}

}  // namespace Pellorin::Plus
