#pragma once
// A line through a list of points, its width and colour blended from start to end along its
// length. Points are world coordinates, or local to the object when useWorldSpace is off.
// The drawn colour is the blended colour × the shared material's colour.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Growing adds points at the origin; a negative count means none.
    void positionCount(int count);
    // An index outside 0..positionCount-1 is reported and ignored (reads give the origin).
    void SetPosition(int index, Vector3 position) {
        if (index >= 0 && index < positionCount()) positions_[static_cast<std::size_t>(index)] = position;
        else ReportOutside("SetPosition", index);
    }
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& positions) { positions_ = positions; }
    const std::vector<Vector3>& positions() const { return positions_; }

    bool useWorldSpace() const { return useWorldSpace_; }
    void useWorldSpace(bool on) { useWorldSpace_ = on; }
    float startWidth() const { return startWidth_; }
    void startWidth(float w) { startWidth_ = w; }
    float endWidth() const { return endWidth_; }
    void endWidth(float w) { endWidth_ = w; }
    Color startColor() const { return startColor_; }
    void startColor(Color c) { startColor_ = c; }
    Color endColor() const { return endColor_; }
    void endColor(Color c) { endColor_ = c; }
    // Above 0: the ends are rounded; 0: cut square at the end points.
    int numCapVertices() const { return numCapVertices_; }
    void numCapVertices(int n) { numCapVertices_ = n; }

    Rank rank() const override { return Rank::Line; }
    void Render(DrawList& out, const CameraView& view) const;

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
};

}  // namespace engine
