#pragma once
// Implements: RenderBackend into a picture in memory, on the CPU (shared/SoftwareCanvas.h).
// Does not: show anything, or use the GPU.
// Draws every frame into a picture in memory (headless runs, tests, screenshots of every Nth
// frame). The picture follows the draw list's size.
#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

namespace engine {

class SoftwareCanvas;
class Texture2D;

class OffscreenBackend final : public RenderBackend {
public:
    OffscreenBackend();
    ~OffscreenBackend() override;
    void Present(const DrawList& frame) override;
    // The last frame drawn; an empty 1x1 picture before the first.
    const Texture2D& frame() const;
    std::shared_ptr<const Texture2D> sharedFrame() const { return frame_; }
    int framesDrawn() const { return framesDrawn_; }
    bool SaveFrame(const std::string& pngFile) const;

private:
    std::shared_ptr<Texture2D> frame_;
    std::unique_ptr<SoftwareCanvas> canvas_;  // kept, so that a steady frame allocates nothing
    int framesDrawn_ = 0;
};

}  // namespace engine
