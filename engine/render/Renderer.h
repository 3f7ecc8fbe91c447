#pragma once
// Base of what the main camera draws in the world. Renderers are drawn by sortingOrder; among
// equal orders sprites come first, then lines, then texts, then the older before the newer.
// A shared material, when set, tints the drawing with its colour. Each kind draws itself with a
// plain (not virtual) Render(DrawList&, const CameraView&) that the render system calls from its
// list of that kind.
#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace engine {

class DrawList;
class RenderBatch;
struct CameraView;

class Renderer : public Behaviour {
public:
    int sortingOrder() const { return sortingOrder_; }
    void sortingOrder(int order);
    const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
    void sharedMaterial(std::shared_ptr<Material> m) {
        sharedMaterial_ = std::move(m);
        DrawingChanged();
    }
    // The material's colour, white without one.
    Color materialColor() const { return sharedMaterial_ ? sharedMaterial_->color() : Color::white(); }

    enum class Rank { Sprite, Line, Text };
    virtual Rank rank() const = 0;

    // Enabled on an active object: the render system has it.
    bool drawn() const { return slot_ >= 0; }
    // While set, a RenderBatch draws it and the render system's own pass leaves it out.
    bool batched() const { return batched_; }
    void batched(bool on);
    // Goes up whenever a batched renderer is destroyed: a batch that keeps plain pointers to its
    // renderers looks them up again when this moved.
    static std::uint64_t batchedDestroyed() { return batchedDestroyed_; }
    // The batch hears of every change to drawn() and to the renderer's own look (not its
    // material's colour, which it reads from the material), naming the slot it gave: a batch of
    // thousands then reads only the renderers that changed. nullptr stops it.
    void ReportChangesTo(RenderBatch* batch, std::uint32_t slot) {
        changesTo_ = batch;
        changesSlot_ = slot;
    }

protected:
    // Every setter of what the renderer draws with (but the material's colour) says so.
    void DrawingChanged() const {
        if (changesTo_) ReportChange();
    }
    Renderer() = default;
    Renderer(const Renderer& other);
    void OnEnableInternal() override;
    void OnDisableInternal() override;
    void OnDestroyInternal() override;

private:
    friend class RenderSystem;
    void ReportChange() const;
    static const bool registered_;
    int sortingOrder_ = 0;
    std::shared_ptr<Material> sharedMaterial_;
    int slot_ = -1;  // place in the render system's list while enabled
    bool batched_ = false;
    RenderBatch* changesTo_ = nullptr;
    std::uint32_t changesSlot_ = 0;
    static inline std::uint64_t batchedDestroyed_ = 0;
};

}  // namespace engine
