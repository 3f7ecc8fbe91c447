#include "shell/ChildGrid.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Register.h"
#include "engine/ui/RectTransform.h"

namespace Zelvo::Plus {

void ChildGrid::Arrange() {
    const int perRow = columns > 0 ? columns : 1;
    int index = 0;
    for (engine::Transform* child : transform().children()) {
        auto* rect = child->GetComponent<engine::RectTransform>();
        if (!rect || !child->gameObject().activeSelf()) continue;
        const int row = index / perRow, column = index % perRow;
        ++index;
        const float x = (static_cast<float>(column) - static_cast<float>(perRow - 1) / 2) * (cellSize.x + spacing.x);
        const float y = -top - static_cast<float>(row) * (cellSize.y + spacing.y);
        rect->anchorMin({0.5f, 1});
        rect->anchorMax({0.5f, 1});
        rect->pivot({0.5f, 1});
        rect->sizeDelta(cellSize);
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
