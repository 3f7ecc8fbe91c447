#pragma once
// Implements: RenderBackend in an SDL window (the desktop's, or the page's canvas), and reading its
//   pixels back.
// Does not: pace the frames (the loops do), or draw without SDL's video (render_offscreen does).
// Draws every frame into an SDL2 window: the accelerated renderer when there is one, else SDL's
// software renderer. Discs and lines are single quads over pre-drawn antialiased shapes
// (ShapeAtlas.h), the largest ones antialiased triangles, all in one call; pictures and texts
// become textures, uploaded again only when they change. The screen size follows the window's
// drawable size.
#include <functional>
#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

namespace engine {

class Texture2D;

struct WindowOptions {
    std::string title = "Wibblo";
    int width = 540;
    int height = 960;
    bool vsync = true;
    bool resizable = true;
    bool softwareOnly = false;  // skip the accelerated renderer
};

class WindowBackend final : public RenderBackend {
public:
    // nullptr (with a log line) when no window can be made (no display).
    static std::unique_ptr<WindowBackend> Create(const WindowOptions& options = {});
    // A window a person can see: nullptr, with the reason, when there is no display for it (none
    // set, or SDL's dummy and offscreen drivers, whose windows nobody sees) or it cannot be made.
    static std::unique_ptr<WindowBackend> CreateOnDisplay(const WindowOptions& options, std::string& whyNot);
    // Create in three steps (the window, its renderer, the shapes' picture), each run through
    // `between`, which may run it later: a page runs each in a task of its own, so that none holds
    // the page long. `done` gets what Create would return.
    static void CreateInSteps(const WindowOptions& options, std::function<void(std::function<void()>)> between,
                              std::function<void(std::unique_ptr<WindowBackend>)> done);
    ~WindowBackend() override;

    // Draw, then show.
    void Present(const DrawList& frame) override;
    // Draws into the window's back buffer without showing it.
    void Draw(const DrawList& frame);
    // The back buffer as a picture (after Draw, before Present).
    std::shared_ptr<Texture2D> ReadPixels() const;
    bool accelerated() const;
    std::string rendererName() const;

private:
    struct Impl;
    explicit WindowBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
