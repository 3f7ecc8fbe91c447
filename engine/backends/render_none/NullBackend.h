#pragma once
// Implements: RenderBackend, drawing nothing.
// Does not: keep any picture (screenshots draw the frame's list themselves).
// Draws nothing: headless runs that need no picture.
#include "engine/render/RenderBackend.h"

namespace engine {

class NullBackend final : public RenderBackend {
public:
    void Present(const DrawList&) override {}
};

}  // namespace engine
