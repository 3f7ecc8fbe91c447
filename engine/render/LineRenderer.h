#pragma once
// A line through a list of points, its width and colour blended from start to end along its
// length. Points are world coordinates, or local to the object when useWorldSpace is off.
// The drawn colour is the blended colour × the shared material's colour.
#include <cmath>
#include <vector>

#include "engine/core/ChangeStamp.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Growing adds points at the origin; a negative count means none.
    void positionCount(int count);
    // An index outside 0..positionCount-1 is reported and ignored (reads give the origin).
    void SetPosition(int index, Vector3 position) {
        if (index >= 0 && index < positionCount()) {
            positions_[static_cast<std::size_t>(index)] = position;
            pointsStamp_ = NextChangeStamp();
            DrawingChanged();
        } else {
            ReportOutside("SetPosition", index);
        }
    }
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& positions) {
        positions_ = positions;
        pointsStamp_ = NextChangeStamp();
        DrawingChanged();
    }
    // Stamped (engine/core/ChangeStamp.h) whenever a point is set: while it holds, the points
    // are those a caller last set, and it need not read them back.
    std::uint64_t pointsStamp() const { return pointsStamp_; }
    const std::vector<Vector3>& positions() const { return positions_; }

    bool useWorldSpace() const { return useWorldSpace_; }
    void useWorldSpace(bool on) {
        useWorldSpace_ = on;
        DrawingChanged();
    }
    float startWidth() const { return startWidth_; }
    void startWidth(float w) {
        startWidth_ = w;
        DrawingChanged();
    }
    float endWidth() const { return endWidth_; }
    void endWidth(float w) {
        endWidth_ = w;
        DrawingChanged();
    }
    Color startColor() const { return startColor_; }
    void startColor(Color c) {
        startColor_ = c;
        DrawingChanged();
    }
    Color endColor() const { return endColor_; }
    void endColor(Color c) {
        endColor_ = c;
        DrawingChanged();
    }
    // Above 0: the ends are rounded; 0: cut square at the end points.
    int numCapVertices() const { return numCapVertices_; }
    void numCapVertices(int n) {
        numCapVertices_ = n;
        DrawingChanged();
    }

    Rank rank() const override { return Rank::Line; }
    void Render(DrawList& out, const CameraView& view) const;

    // How the usual line draws, two points in world space whose shares of the way are 0 and 1:
    // its widths (world units) and colours (with the material's tint) at the ends. It changes
    // only when a setter says so (Renderer::ReportChangesTo) or the material's colour changes, so
    // a batch of many lines may keep it between frames.
    struct Look {
        float widthA = 0, widthB = 0;
        Color colorA, colorB;
        LineCap cap = LineCap::Butt;
        bool shown = false;
    };
    Look look() const;
    // True when the points are those of the usual line (positionCount 2, world space) and its
    // length needs no measuring.
    bool plain() const { return positions_.size() == 2 && useWorldSpace_ && Short(positions_[0], positions_[1]); }
    bool twoPointsInWorld() const { return positions_.size() == 2 && useWorldSpace_; }
    static bool Short(Vector3 a, Vector3 b) {
        constexpr float kMeasured = 1e18f;  // its square is far from overflowing
        return std::fabs(a.x - b.x) < kMeasured && std::fabs(a.y - b.y) < kMeasured;
    }
    // Draws a plain line from a to b (its points) with its look.
    static void DrawPlain(DrawList& out, const CameraView& view, const Look& look, Vector3 a, Vector3 b) {
        out.Line(view.ToScreen(a), view.ToScreen(b), look.widthA * view.pixelsPerUnit, look.widthB * view.pixelsPerUnit,
                 look.colorA, look.colorB, look.cap);
    }

private:
    void ReportOutside(const char* operation, int index) const;
    static const bool registered_;
    std::vector<Vector3> positions_{Vector3{0, 0, 0}, Vector3{0, 0, 1}};
    bool useWorldSpace_ = true;
    float startWidth_ = 1;
    float endWidth_ = 1;
    Color startColor_ = Color::white();
    Color endColor_ = Color::white();
    int numCapVertices_ = 0;
    std::uint64_t pointsStamp_ = NextChangeStamp();
};

}  // namespace engine
