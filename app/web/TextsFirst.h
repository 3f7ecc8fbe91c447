#pragma once
// The canvas, with its first frame's texts drawn one a task before that frame is shown: the first
// drawing of a text (shaping, glyphs, its picture) is the costly part of a first frame, and all
// of them in one task would hold the page for a long moment on a phone. The first frame given
// to Present is kept, not drawn; WarmNext draws one of its texts into the text cache; once all
// are, frames are drawn as they come. Only the first frame is held, which the loading screen
// covers anyway.
#include <cstddef>
#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

namespace wibblo {

class TextsFirst : public engine::RenderBackend {
public:
    explicit TextsFirst(std::unique_ptr<engine::RenderBackend> canvas);
    void Present(const engine::DrawList& frame) override;

    // A frame is held whose texts are not all drawn yet: it was not shown.
    bool holding() const { return held_ != nullptr; }
    // Draws the next text of the held frame; false (and nothing held any more) when none is left.
    bool WarmNext();

private:
    std::unique_ptr<engine::RenderBackend> canvas_;
    std::unique_ptr<engine::DrawList> held_;
    std::size_t next_ = 0;  // the held frame's command to look at next
    bool warmed_ = false;   // the first frame's texts are drawn: every frame is shown
};

}  // namespace wibblo
