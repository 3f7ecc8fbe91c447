#pragma once
// The screen (window or offscreen picture) size in pixels, orientation and density. Backends set
// it when the window is made or resized; tests set it directly.
//
// A point is the unit a player's eye and finger are measured in: a CSS pixel in a browser, a
// window coordinate on a high density desktop. Sizes meant to be read or touched (text, tap
// targets, toasts) are given in points and turned into pixels with pixelsPerPoint().
namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    // Screen pixels per point: the browser's devicePixelRatio, a window's drawable size over its
    // size; 1 by default. Always positive and finite.
    static float pixelsPerPoint();
    static float PointsToPixels(float points) { return points * pixelsPerPoint(); }
    static ScreenOrientation orientation();

    // Backends and tests. A non-positive size is ignored (a minimised window reports 0x0).
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    // Ignored unless positive and finite.
    static void SetPixelsPerPoint(float ratio);
    static void SetOrientation(ScreenOrientation orientation);
    // Back to 540x960 portrait at 160 dpi, one pixel per point.
    static void Reset();
};

}  // namespace engine
