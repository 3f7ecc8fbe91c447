#include "engine/ui/FocusOrder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace engine {

namespace {
float CentreX(const Rect& r) { return r.x + r.width / 2; }
float CentreY(const Rect& r) { return r.y + r.height / 2; }
// Off to the side weighs this much more than along the way: a grid's next cell in the row beats the
// diagonal one.
constexpr float kSideWeight = 2.0f;
}  // namespace

std::vector<std::size_t> FocusReadingOrder(std::span<const Rect> controls, bool rightToLeft) {
    std::vector<std::size_t> order(controls.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return CentreY(controls[a]) < CentreY(controls[b]); });
    // A row starts at its topmost control and takes the controls level with it: each centred
    // within the other's height (a screen-high control is not level with a bar along its edge).
    const auto level = [&](const Rect& a, const Rect& b) {
        return CentreY(b) >= a.y && CentreY(b) < a.yMax() && CentreY(a) >= b.y && CentreY(a) < b.yMax();
    };
    for (std::size_t start = 0; start < order.size();) {
        const Rect& first = controls[order[start]];
        std::size_t end = start + 1;
        while (end < order.size() && level(first, controls[order[end]])) ++end;
        std::stable_sort(order.begin() + static_cast<std::ptrdiff_t>(start),
                         order.begin() + static_cast<std::ptrdiff_t>(end), [&](std::size_t a, std::size_t b) {
                             return rightToLeft ? CentreX(controls[a]) > CentreX(controls[b])
                                                : CentreX(controls[a]) < CentreX(controls[b]);
                         });
        start = end;
    }
    return order;
}

std::optional<std::size_t> FocusNeighbour(std::span<const Rect> controls, std::size_t from, FocusDirection way) {
    if (from >= controls.size()) return std::nullopt;
    const float fx = CentreX(controls[from]), fy = CentreY(controls[from]);
    std::optional<std::size_t> best;
    float bestScore = 0;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (i == from) continue;
        const float dx = CentreX(controls[i]) - fx, dy = CentreY(controls[i]) - fy;
        float along = 0, side = 0;
        switch (way) {
            case FocusDirection::Left:
                along = -dx, side = dy;
                break;
            case FocusDirection::Right:
                along = dx, side = dy;
                break;
            case FocusDirection::Up:
                along = -dy, side = dx;
                break;
            case FocusDirection::Down:
                along = dy, side = dx;
                break;
        }
        if (along <= 0) continue;
        const float score = along + kSideWeight * std::fabs(side);
        if (!best || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace engine
