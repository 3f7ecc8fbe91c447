#include "engine/ui/Text.h"

#include <cmath>

#include "engine/data/Register.h"

namespace engine {

const bool Text::registered_ = RegisterComponent<Text, Graphic>("engine.Text", "engine", [](auto& t) {
    t.Field("text", &Text::text_);
    t.Field("fontSize", &Text::fontSize_);
    t.Field("fontStyle", &Text::fontStyle_);
    t.Field("alignment", &Text::alignment_);
});

void Text::Draw(DrawList& out, const GraphicPlacement& where) const {
    const int pixels = static_cast<int>(std::lround(static_cast<float>(fontSize_) * std::fabs(where.pixelScale.y)));
    if (text_.empty() || pixels <= 0 || where.screen.width <= 0 || where.screen.height <= 0) return;
    TextStyle style;
    style.fontSize = pixels;
    style.fontStyle = fontStyle_;
    style.alignment = alignment_;
    style.color = Tint(where);
    style.wrap = true;
    out.Text({where.screen.x, where.screen.y}, {where.screen.width, where.screen.height}, text_, style);
}

}  // namespace engine
