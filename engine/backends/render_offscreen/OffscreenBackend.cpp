/*
 * Draws each list with a CPU canvas into one reused picture, replacing both when the list's size
 * changes.
 */
#include "engine/backends/render_offscreen/OffscreenBackend.h"

#include <algorithm>

#include "engine/backends/shared/ImageFile.h"
#include "engine/backends/shared/SoftwareCanvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture2D.h"

namespace engine {

OffscreenBackend::OffscreenBackend()
    : frame_(std::make_shared<Texture2D>(1, 1)), canvas_(std::make_unique<SoftwareCanvas>(*frame_)) {}
OffscreenBackend::~OffscreenBackend() = default;

void OffscreenBackend::Present(const DrawList& list) {
    // A list of size 0 by 0 still gets a 1x1 picture.
    const int w = std::max(list.width(), 1), h = std::max(list.height(), 1);
    if (frame_->width() != w || frame_->height() != h) {
        // The canvas was made over the old picture, so a new picture needs a new canvas. Holders
        // of sharedFrame() keep the old one, but at an unchanged size they see the next drawing.
        frame_ = std::make_shared<Texture2D>(w, h);
        canvas_ = std::make_unique<SoftwareCanvas>(*frame_);
    }
    canvas_->Draw(list);
    ++framesDrawn_;
}

const Texture2D& OffscreenBackend::frame() const { return *frame_; }

bool OffscreenBackend::SaveFrame(const std::string& pngFile) const { return SavePng(*frame_, pngFile); }

}  // namespace engine
