/*
 * Places the active UI children in a top-anchored grid, scaled down as a whole when it would not
 * fit the object's own box. Arrange collects the cells, works out one shrink factor from the
 * wanted and the available size, then writes anchors, size and position to each cell. It keeps no
 * state between passes, so hiding or reordering a child takes effect at the next one.
 */
#include "shell/ChildGrid.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Register.h"
#include "engine/ui/RectTransform.h"

namespace Zelvo::Plus {

namespace {
// The grid's own size in canvas units; none (0) without a RectTransform.
engine::Vector2 OwnSize(const engine::Transform& transform) {
    const auto* rect = transform.GetComponent<engine::RectTransform>();
    if (!rect) return {0, 0};
    const engine::UiBox box = rect->ScreenBox();
    if (box.scale.x <= 0 || box.scale.y <= 0) return {0, 0};
    // Dividing the screen box by its scale brings it back to canvas units, the unit of cellSize
    // and spacing.
    return {box.size.x / box.scale.x, box.size.y / box.scale.y};
}
}  // namespace

void ChildGrid::Arrange() {
    // Zero or negative columns count as one, which keeps the divisions below valid.
    const int perRow = columns > 0 ? columns : 1;
    std::vector<engine::RectTransform*> cells;
    for (engine::Transform* child : transform().children()) {
        auto* rect = child->GetComponent<engine::RectTransform>();
        if (rect && child->gameObject().activeSelf()) cells.push_back(rect);
    }
    if (cells.empty()) return;

    // Cells and gaps shrink together when the rows would run past the grid's own box.
    const int rows = (static_cast<int>(cells.size()) + perRow - 1) / perRow;
    // Five cells at the default sizes take (5 + 2) / 3 = 2 rows, 3 * 140 + 2 * 20 = 460 wide and 2
    // * 170 + 20 = 360 tall; in a box 368 wide and 400 tall, fit becomes 368 / 460 = 0.8.
    const float wide = static_cast<float>(perRow) * cellSize.x + static_cast<float>(perRow - 1) * spacing.x;
    const float tall = top + static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
    const engine::Vector2 room = OwnSize(transform());
    float fit = 1;
    if (room.x > 0 && wide > room.x) fit = std::min(fit, room.x / wide);
    if (room.y > 0 && tall > room.y) fit = std::min(fit, room.y / tall);
    const engine::Vector2 cell{cellSize.x * fit, cellSize.y * fit};
    const engine::Vector2 gap{spacing.x * fit, spacing.y * fit};

    for (std::size_t index = 0; index < cells.size(); ++index) {
        const int row = static_cast<int>(index) / perRow, column = static_cast<int>(index) % perRow;
        // Centres on the full column count: three unshrunk default columns sit at -160, 0 and 160,
        // and a last row of two uses -160 and 0.
        const float x = (static_cast<float>(column) - static_cast<float>(perRow - 1) / 2) * (cell.x + gap.x);
        const float y = -top * fit - static_cast<float>(row) * (cell.y + gap.y);
        engine::RectTransform* rect = cells[index];
        rect->anchorMin({0.5f, 1});
        rect->anchorMax({0.5f, 1});
        rect->pivot({0.5f, 1});
        rect->sizeDelta(cell);
        rect->anchoredPosition({x, y});
    }
}

namespace {
const bool registered =
    engine::RegisterComponent<ChildGrid, engine::MonoBehaviour>("Zelvo.Plus.ChildGrid", "Zelvo.Plus", [](auto& t) {
        t.Field("columns", &ChildGrid::columns);
        t.Field("cellSize", &ChildGrid::cellSize);
        t.Field("spacing", &ChildGrid::spacing);
        t.Field("top", &ChildGrid::top);
    });
}  // namespace

}  // namespace Zelvo::Plus
