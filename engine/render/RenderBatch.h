#pragma once
// Many renderers drawn by their owner in one pass over its own list, instead of one by one from
// the render system's: a long chain of circles draws its thousands of discs and lines this way.
// The owner marks each renderer `batched` (the render system then leaves it out of its own
// lists) and registers the batch for a kind and a sortingOrder; the batch draws at that order,
// before the kind's other renderers of the same order, the renderers it holds that are drawn()
// and have that order.
#include <cstdint>

#include "engine/render/Renderer.h"

namespace engine {

class DrawList;
struct CameraView;

class RenderBatch {
public:
    virtual void Render(DrawList& out, const CameraView& view, Renderer::Rank rank) = 0;
    // A renderer that reports its changes to the batch (Renderer::ReportChangesTo) was switched
    // on or off or changed what it draws.
    virtual void Changed(const Renderer& renderer, std::uint32_t slot) {
        (void)renderer;
        (void)slot;
    }

protected:
    ~RenderBatch() = default;
};

}  // namespace engine
