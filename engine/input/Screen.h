#pragma once
// The screen (window or offscreen picture) size in pixels, orientation and density. Backends set
// it when the window is made or resized; tests set it directly.
namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static ScreenOrientation orientation();

    // Backends and tests. A non-positive size is ignored (a minimised window reports 0x0).
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void SetOrientation(ScreenOrientation orientation);
    // Back to 540x960 portrait at 160 dpi.
    static void Reset();
};

}  // namespace engine
