#include "engine/ui/ImageFill.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/math/WholeNumber.h"
#include "engine/render/DrawList.h"

namespace engine {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// A span of the rectangle in fractions of its width and height (y from the top).
void AppendPart(DrawList& out, Rect screen, Color tint, const std::shared_ptr<Texture2D>& texture, Rect uv, float x0,
                float x1, float y0, float y1) {
    if (x1 <= x0 || y1 <= y0) return;
    out.Quad({screen.x + screen.width * x0, screen.y + screen.height * y0},
             {screen.width * (x1 - x0), screen.height * (y1 - y0)}, tint, texture,
             {uv.x + uv.width * x0, uv.y + uv.height * y0, uv.width * (x1 - x0), uv.height * (y1 - y0)});
}

struct Span {
    float lo = 0, hi = -1;  // empty when hi < lo
    bool empty() const { return hi < lo; }
    bool operator==(const Span&) const = default;
};

// Keeps the part of `s` where a * v >= b.
void Constrain(Span& s, float a, float b) {
    constexpr float eps = 1e-6f;
    if (a > eps) s.lo = std::max(s.lo, b / a);
    else if (a < -eps) s.hi = std::min(s.hi, b / a);
    else if (b > eps) s = Span{};
}

// The points (u, v), v in [-1, 1], of a sector no wider than half a turn that starts at angle
// `start` and opens counter-clockwise by `sweep`: between the two rays, as two half-planes.
Span ConvexSector(float u, float start, float sweep) {
    const float ax = std::cos(start), ay = std::sin(start);
    const float bx = std::cos(start + sweep), by = std::sin(start + sweep);
    Span s{-1, 1};
    Constrain(s, ax, ay * u);    // counter-clockwise of the first ray
    Constrain(s, -bx, -by * u);  // clockwise of the second
    return s;
}

// Up to two spans of the column at u (normalised -1..1, y up) inside the swept sector.
int SectorColumn(float u, float start, float sweep, Span out[2]) {
    if (sweep <= std::numbers::pi_v<float>) {
        out[0] = ConvexSector(u, start, sweep);
        return out[0].empty() ? 0 : 1;
    }
    // Wider than half a turn: everything but the (convex) rest of the circle.
    const Span rest = ConvexSector(u, start + sweep, kTwoPi - sweep);
    if (rest.empty()) {
        out[0] = {-1, 1};
        return 1;
    }
    int n = 0;
    if (rest.lo > -1) out[n++] = {-1, rest.lo};
    if (rest.hi < 1) out[n++] = {rest.hi, 1};
    return n;
}

void AppendRadial(DrawList& out, Rect screen, Color tint, const std::shared_ptr<Texture2D>& texture, Rect uv,
                  const FillSpec& fill, float amount) {
    if (amount >= 1) {
        AppendPart(out, screen, tint, texture, uv, 0, 1, 0, 1);
        return;
    }
    constexpr float kOriginAngle[4] = {-std::numbers::pi_v<float> / 2, 0, std::numbers::pi_v<float> / 2,
                                       std::numbers::pi_v<float>};
    const float sweep = amount * kTwoPi;
    const float origin = kOriginAngle[std::clamp(fill.origin, 0, 3)];
    const float start = fill.clockwise ? origin - sweep : origin;
    // One column per screen pixel; neighbouring columns with the same spans merge into one quad.
    const int columns = std::clamp(ClampToInt(std::ceil(screen.width)), 1, 1024);
    Span pending[2];
    int pendingCount = 0;
    int pendingFrom = 0;
    const auto flush = [&](int until) {
        const float x0 = static_cast<float>(pendingFrom) / columns, x1 = static_cast<float>(until) / columns;
        for (int k = 0; k < pendingCount; ++k)
            AppendPart(out, screen, tint, texture, uv, x0, x1, (1 - pending[k].hi) / 2, (1 - pending[k].lo) / 2);
    };
    for (int i = 0; i < columns; ++i) {
        const float u = -1 + 2 * (i + 0.5f) / columns;
        Span spans[2];
        const int count = SectorColumn(u, start, sweep, spans);
        const bool same =
            count == pendingCount && (count < 1 || spans[0] == pending[0]) && (count < 2 || spans[1] == pending[1]);
        if (same) continue;
        flush(i);
        pendingCount = count;
        pending[0] = spans[0];
        pending[1] = spans[1];
        pendingFrom = i;
    }
    flush(columns);
}

}  // namespace

void AppendFilledQuads(DrawList& out, Rect screen, Color tint, const std::shared_ptr<Texture2D>& texture, Rect uv,
                       const FillSpec& fill) {
    const float amount = std::isfinite(fill.amount) ? std::clamp(fill.amount, 0.0f, 1.0f) : 0.0f;
    if (amount <= 0 || screen.width <= 0 || screen.height <= 0) return;
    switch (fill.method) {
        case FillMethod::Horizontal:
            if (fill.origin == 1) AppendPart(out, screen, tint, texture, uv, 1 - amount, 1, 0, 1);
            else AppendPart(out, screen, tint, texture, uv, 0, amount, 0, 1);
            break;
        case FillMethod::Vertical:
            if (fill.origin == 1) AppendPart(out, screen, tint, texture, uv, 0, 1, 0, amount);
            else AppendPart(out, screen, tint, texture, uv, 0, 1, 1 - amount, 1);
            break;
        case FillMethod::Radial360:
            AppendRadial(out, screen, tint, texture, uv, fill, amount);
            break;
    }
}

}  // namespace engine
