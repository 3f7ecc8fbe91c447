/*
 * Present keeps one frame back and WarmNext works through its texts; frames reach the canvas only
 * after a WarmNext call finds none left.
 */
#include "app/web/TextsFirst.h"

#include <utility>

#include "engine/backends/shared/text/TextRasterizer.h"

namespace wibblo {

TextsFirst::TextsFirst(std::unique_ptr<engine::RenderBackend> canvas) : canvas_(std::move(canvas)) {}

void TextsFirst::Present(const engine::DrawList& frame) {
    if (warmed_) return canvas_->Present(frame);
    // Frames that come while one is held are dropped.
    if (!held_) held_ = std::make_unique<engine::DrawList>(frame);
}

bool TextsFirst::WarmNext() {
    if (!held_) return false;
    const auto& commands = held_->commands();
    for (; next_ < commands.size(); ++next_) {
        const engine::DrawCommand& c = commands[next_];
        if (c.kind != engine::DrawCommand::Kind::Text) continue;
        const engine::TextItem& item = held_->textOf(c);
        if (item.text.empty() || item.style.color.a <= 0) continue;  // drawn by nobody
        engine::RenderText(*held_, c);  // cached: the frame that shows it draws it again for free
        // The return skips the loop's own increment; without this the same text would be drawn
        // forever.
        ++next_;
        return true;
    }
    // The held frame itself is never shown; the next Present is.
    held_.reset();
    warmed_ = true;
    return false;
}

}  // namespace wibblo
