/*
 * Turns a list of points into line segments on the draw list, blending width and colour along the
 * length. Render skips lines with fewer than two points or nothing visible, sends a plain
 * two-point line through look() and DrawPlain, and otherwise measures the whole line before
 * drawing it piece by piece. The methods that change points renew pointsStamp_ and call
 * DrawingChanged, which callers keeping a Look or the points between frames depend on.
 */
#include "engine/render/LineRenderer.h"

#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/data/Register.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"

namespace engine {

const bool LineRenderer::registered_ =
    RegisterComponent<LineRenderer, Renderer>("engine.LineRenderer", "engine", [](auto& t) {
        t.Field("positions", &LineRenderer::positions_);
        t.Field("useWorldSpace", &LineRenderer::useWorldSpace_);
        t.Field("startWidth", &LineRenderer::startWidth_);
        t.Field("endWidth", &LineRenderer::endWidth_);
        t.Field("startColor", &LineRenderer::startColor_);
        t.Field("endColor", &LineRenderer::endColor_);
        t.Field("numCapVertices", &LineRenderer::numCapVertices_);
    });

void LineRenderer::positionCount(int count) {
    // Shrinking drops points from the end and keeps the rest in place.
    positions_.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
    pointsStamp_ = NextChangeStamp();
    DrawingChanged();
}

void LineRenderer::ReportOutside(const char* operation, int index) const {
    // With no points the range reads "0..-1", meaning no index is valid.
    Debug::LogError(std::string("LineRenderer.") + operation + ": index " + std::to_string(index) + " is outside 0.." +
                        std::to_string(positionCount() - 1),
                    this);
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        ReportOutside("GetPosition", index);
        return {};
    }
    return positions_[static_cast<std::size_t>(index)];
}

// The general form's width and colour at the shares 0 and 1.
LineRenderer::Look LineRenderer::look() const {
    const Color tint = materialColor();
    // The empty Look has shown = false, which stops Render. One visible end is enough to draw,
    // since the colour fades between the two.
    if (tint.a <= 0 || (startColor_.a <= 0 && endColor_.a <= 0)) return {};
    // Uses the same formula as Render's general path, so a line looks the same whichever path
    // draws it.
    auto width = [&](float t) { return startWidth_ + (endWidth_ - startWidth_) * t; };
    return {width(0.0f),
            width(1.0f),
            Color::LerpUnclamped(startColor_, endColor_, 0.0f) * tint,
            Color::LerpUnclamped(startColor_, endColor_, 1.0f) * tint,
            numCapVertices_ > 0 ? LineCap::Round : LineCap::Butt,
            true};
}

void LineRenderer::Render(DrawList& out, const CameraView& view) const {
    const std::size_t n = positions_.size();
    if (n < 2) return;
    const Look shape = look();
    if (!shape.shown) return;
    // One segment in world space: the general case's shares are 0 and 1 (x / x is 1 exactly).
    if (plain()) {
        DrawPlain(out, view, shape, positions_[0], positions_[1]);
        return;
    }
    const Color tint = materialColor();
    const LineCap cap = shape.cap;
    // Width and colour follow the distance along the line (on screen, which is the world's x and y):
    // t0 and t1 are the shares of the way at a piece's ends.
    auto piece = [&](Vector3 from, Vector3 to, float t0, float t1) {
        auto width = [&](float t) { return (startWidth_ + (endWidth_ - startWidth_) * t) * view.pixelsPerUnit; };
        out.Line(view.ToScreen(from), view.ToScreen(to), width(t0), width(t1),
                 Color::LerpUnclamped(startColor_, endColor_, t0) * tint,
                 Color::LerpUnclamped(startColor_, endColor_, t1) * tint, cap);
    };
    auto world = [&](std::size_t i) {
        // Local points are transformed here, before measuring, so the object's scale counts in the
        // shares.
        return useWorldSpace_ ? positions_[i] : transform().TransformPoint(positions_[i]);
    };
    // The total must be known before the first piece is drawn, because each share is divided by
    // it.
    float total = 0;
    for (std::size_t i = 1; i < n; ++i) total += Vector2::Distance(world(i - 1), world(i));
    float along = 0;
    Vector3 previous = world(0);
    for (std::size_t i = 1; i < n; ++i) {
        const Vector3 next = world(i);
        // For a single piece the total is reused, so its end share is total / total.
        const float step = n == 2 ? total : Vector2::Distance(previous, next);
        // Points at x = 0, 3 and 4 give shares 0 to 0.75 and 0.75 to 1; with widths 1 and 2 the
        // joint is 1.75 wide. When all points coincide on screen the total is 0, and shares go by
        // index instead: 0, 0.5, 1 for three points.
        const float t0 = total > 0 ? along / total : static_cast<float>(i - 1) / static_cast<float>(n - 1);
        const float t1 = total > 0 ? (along + step) / total : static_cast<float>(i) / static_cast<float>(n - 1);
        piece(previous, next, t0, t1);
        // Advancing after the draw makes the next piece start at the share where this one ended,
        // so width and colour meet at the joint.
        along += step;
        previous = next;
    }
}

}  // namespace engine
