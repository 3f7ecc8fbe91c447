#pragma once
// The world's turn at drawing. In the Draw phase it starts the frame's draw list (screen size,
// the main camera's background) and adds the world seen through the main camera: renderers by
// sortingOrder (see Renderer.h). Systems with a later order() (the UI) append to drawList() in
// their own Draw; immediate-mode GUI calls append after that. In the Present phase the list goes
// to the backend, if one is set.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera;
class RenderBatch;
class Renderer;
struct CameraView;
class Texture2D;

class RenderSystem final : public WorldSystem {
public:
    static constexpr int kOrder = 50;  // before the UI (100)

    void SetBackend(std::unique_ptr<RenderBackend> backend) { backend_ = std::move(backend); }
    RenderBackend* backend() const { return backend_.get(); }

    // This frame's picture: complete from the end of the Draw phase to the next frame's Draw.
    DrawList& drawList() { return list_; }
    const DrawList& drawList() const { return list_; }
    // The current draw list rasterised in software, whatever the backend (screenshots), with the
    // full-screen passes applied.
    std::shared_ptr<Texture2D> Capture() const;

    // Full-screen passes (camera effects) over the finished picture, in the order they were added.
    // While any is set, the frame is rasterised in software and handed on as one picture.
    using ImagePass = std::function<void(const Texture2D& source, Texture2D& destination)>;
    int AddImagePass(ImagePass pass);
    void RemoveImagePass(int id);
    bool SaveCapture(const std::string& pngFile) const;

    Camera* mainCamera() const;
    const std::vector<Camera*>& cameras() const { return cameras_; }  // enabled ones
    std::size_t rendererCount() const { return renderers_.size(); }

    // Cameras and renderers announce themselves while enabled.
    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    void AddRenderer(Renderer& renderer);
    void RemoveRenderer(Renderer& renderer);
    // A batch draws at `order` among the renderers of `rank` (RenderBatch.h), until removed.
    void AddBatch(RenderBatch& batch, Renderer::Rank rank, int order);
    void RemoveBatch(RenderBatch& batch);
    // An enabled renderer's sortingOrder changed: the order is rebuilt before the next drawing.
    void OrderChanged() { resort_ = true; }

    void Draw(World& world) override;
    void Present(World& world) override;
    int order() const override { return kOrder; }

private:
    std::unique_ptr<RenderBackend> backend_;
    DrawList list_;
    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;  // unordered
    struct SortKey {
        int order;
        std::int64_t id;
        const Renderer* renderer;  // nullptr: removed, dropped before the next drawing
    };
    static SortKey KeyOf(const Renderer& renderer);
    static bool Before(const SortKey& a, const SortKey& b);
    // The enabled renderers of one kind in drawing order (sortingOrder, then age), kept between
    // frames: newer renderers usually sort last, so most frames need no sort at all.
    struct Layer {
        std::vector<SortKey> sorted;
        bool holes = false;  // sorted has removed entries
    };
    std::array<Layer, 3> layers_;  // by Renderer::Rank
    static std::size_t LayerOf(const Renderer& renderer) { return static_cast<std::size_t>(renderer.rank()); }
    // Draws the run of `layer` from `from` that has sortingOrder `order`; returns where it ends.
    template <class Kind>
    std::size_t DrawRun(const Layer& layer, std::size_t from, int order, const CameraView& view);
    bool resort_ = false;  // the layers are stale: rebuild them from renderers_
    struct BatchSlot {
        RenderBatch* batch;
        Renderer::Rank rank;
        int order;
    };
    std::vector<BatchSlot> batches_;  // by order, then as added
    std::vector<std::pair<int, ImagePass>> imagePasses_;
    int lastPassId_ = 0;
    DrawList passedList_;  // the processed picture as one quad
};

}  // namespace engine
