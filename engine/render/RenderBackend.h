#pragma once
// Turns a frame's draw list into pixels: a window, an offscreen picture, or nothing.
namespace engine {

class DrawList;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Called once a frame, after every pass has drawn into the list.
    virtual void Present(const DrawList& frame) = 0;
};

}  // namespace engine
