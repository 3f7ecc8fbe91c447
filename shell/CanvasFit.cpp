/*
 * Chooses between scaling the UI by width and by height by comparing two height-over-width ratios.
 * Start takes the scaler and the reference ratio once, Fit records the screen size and its ratio,
 * and SetCanvasBySize turns the comparison into a match value of 0 or 1.
 */
#include "shell/CanvasFit.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/data/Register.h"
#include "engine/input/Screen.h"

namespace Pellorin::Plus {

namespace {
const bool registered =
    engine::RegisterComponent<CanvasFit, engine::MonoBehaviour>("Pellorin.Plus.CanvasFit", "Zelvo.Plus", [](auto& t) {
        t.Method("SetMatch1", &CanvasFit::SetMatch1);
        t.Method("SetMatch0", &CanvasFit::SetMatch0);
    });

// Height over width; 0 for a size without width.
float Ratio(float width, float height) { return width > 0 ? height / width : 0.0f; }
}  // namespace

void CanvasFit::Start() {
    GameCanvas = GetComponent<engine::CanvasScaler>();
    engine::CanvasScaler* scaler = GameCanvas.get();
    if (!scaler) {
        engine::Debug::LogError("CanvasFit needs a CanvasScaler on " + gameObject().name(), this);
        return;
    }
    CanvasNum = Ratio(scaler->referenceResolution().x, scaler->referenceResolution().y);
    Fit();
}

void CanvasFit::Update() {
    if (GameCanvas && (engine::Screen::width() != mFittedWidth || engine::Screen::height() != mFittedHeight)) Fit();
}

void CanvasFit::Fit() {
    mFittedWidth = engine::Screen::width();
    mFittedHeight = engine::Screen::height();
    SystemNum = Ratio(static_cast<float>(mFittedWidth), static_cast<float>(mFittedHeight));
    SetCanvasBySize();
}

// With a 540 x 960 reference (1.78), a 1920 x 1080 screen (0.56) gets 1, match height, and a 1080
// x 2400 screen (2.22) gets 0, match width; equal ratios give 0.
void CanvasFit::SetCanvasBySize() { SetMatch(SystemNum < CanvasNum ? 1.0f : 0.0f); }
// A value set by hand lasts until the next screen size change, when Fit chooses again.
void CanvasFit::SetMatch1() { SetMatch(1); }
void CanvasFit::SetMatch0() { SetMatch(0); }

void CanvasFit::SetMatch(float match) {
    if (engine::CanvasScaler* scaler = GameCanvas.get()) scaler->matchWidthOrHeight(match);
}

}  // namespace Pellorin::Plus
