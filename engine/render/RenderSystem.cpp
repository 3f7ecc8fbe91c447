/*
 * Keeps the enabled cameras and renderers and turns them into one draw list a frame. Renderers sit
 * in an unordered list and, unless batched, in sorted layers, one for each kind, which are patched
 * as renderers come and go or rebuilt from that list when resort_ is set. Draw repairs the layers
 * and merges them with the registered batches by sortingOrder into list_. Present then hands that
 * list to the backend, directly or as one picture that Capture rasterised and the image passes
 * altered.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/backends/shared/ImageFile.h"
#include "engine/backends/shared/SoftwareCanvas.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderBatch.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
// Shown where no camera looks at the world.
constexpr Color kNoCameraBackground = Color::black();
}  // namespace

// The same choice as Camera::main(), among the cameras enabled by now: the oldest tagged one,
// else the oldest.
Camera* RenderSystem::mainCamera() const {
    // The lowest instance id counts as the oldest, so the order of cameras_ does not matter;
    // without cameras the result is nullptr.
    Camera* tagged = nullptr;
    Camera* oldest = nullptr;
    for (Camera* c : cameras_) {
        if (!oldest || c->GetInstanceID() < oldest->GetInstanceID()) oldest = c;
        if (c->gameObject().CompareTag("MainCamera") && (!tagged || c->GetInstanceID() < tagged->GetInstanceID()))
            tagged = c;
    }
    return tagged ? tagged : oldest;
}

void RenderSystem::AddCamera(Camera& camera) {
    if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) cameras_.push_back(&camera);
}

void RenderSystem::RemoveCamera(Camera& camera) { std::erase(cameras_, &camera); }

RenderSystem::SortKey RenderSystem::KeyOf(const Renderer& renderer) {
    return {renderer.sortingOrder(), renderer.GetInstanceID(), &renderer};
}

bool RenderSystem::Before(const SortKey& a, const SortKey& b) {
    if (a.order != b.order) return a.order < b.order;
    return a.id < b.id;
}

void RenderSystem::AddRenderer(Renderer& renderer) {
    if (renderer.slot_ >= 0) return;
    renderer.slot_ = static_cast<int>(renderers_.size());
    renderers_.push_back(&renderer);
    if (resort_ || renderer.batched_) return;
    const SortKey key = KeyOf(renderer);
    std::vector<SortKey>& sorted = layers_[LayerOf(renderer)].sorted;
    // Appending is right only when the new key sorts last: after (order 0, id 850), id 900 at
    // order 0 is appended, but at order -1 it forces a rebuild. A last entry removed and put back
    // before the next Draw meets its own hole with an equal key, which forces one too.
    if (sorted.empty() || Before(sorted.back(), key)) sorted.push_back(key);
    else resort_ = true;
}

void RenderSystem::RemoveRenderer(Renderer& renderer) {
    const int slot = renderer.slot_;
    if (slot < 0 || slot >= static_cast<int>(renderers_.size()) || renderers_[slot] != &renderer) return;
    // The last renderer fills the gap, so its slot_ has to follow. When the removed one is itself
    // the last, the next line writes its own slot back, so the reset to -1 must come after.
    renderers_[slot] = renderers_.back();
    renderers_[slot]->slot_ = slot;
    renderers_.pop_back();
    renderer.slot_ = -1;
    // batched_ must still say what it said when the renderer was added; Renderer::batched
    // therefore removes first and changes the flag afterwards.
    if (resort_ || renderer.batched_) return;
    // Its key is unchanged since it was placed (a change of order sets resort_).
    const SortKey key = KeyOf(renderer);
    Layer& layer = layers_[LayerOf(renderer)];
    const auto at = std::lower_bound(layer.sorted.begin(), layer.sorted.end(), key, Before);
    if (at != layer.sorted.end() && at->renderer == &renderer) {
        // The entry keeps its order and id, so the layer stays sorted and the binary search still
        // works until Draw drops it.
        at->renderer = nullptr;
        layer.holes = true;
    } else {
        resort_ = true;
    }
}

void RenderSystem::Draw(World&) {
    const Camera* camera = mainCamera();
    list_.Begin(Screen::width(), Screen::height(), camera ? camera->backgroundColor() : kNoCameraBackground);
    if (resort_) {
        // Keys are read once per renderer, so the sort itself touches no renderer.
        for (Layer& layer : layers_) layer.sorted.clear();
        for (const Renderer* r : renderers_)
            if (!r->batched_) layers_[LayerOf(*r)].sorted.push_back(KeyOf(*r));
        for (Layer& layer : layers_) {
            std::sort(layer.sorted.begin(), layer.sorted.end(), Before);
            layer.holes = false;
        }
        resort_ = false;
    }
    for (Layer& layer : layers_)
        if (layer.holes) {
            // Has to happen before drawing: DrawRun follows renderer pointers without testing for
            // nullptr.
            std::erase_if(layer.sorted, [](const SortKey& k) { return k.renderer == nullptr; });
            layer.holes = false;
        }
    if (!camera) return;
    const CameraView view = camera->view();
    // The three lists and the batches merged by sortingOrder: at each order its sprites, then
    // lines, then texts, each kind's batches first.
    std::array<std::size_t, 3> at{};
    std::size_t batch = 0;
    for (;;) {
        // Each round finds the lowest order still waiting. With sprites next at 0, lines at -1 and
        // a batch at 0, the first round draws only the lines and the second the batch and the
        // sprites.
        bool any = false;
        int order = 0;
        for (std::size_t k = 0; k < layers_.size(); ++k)
            if (at[k] < layers_[k].sorted.size() && (!any || layers_[k].sorted[at[k]].order < order)) {
                order = layers_[k].sorted[at[k]].order;
                any = true;
            }
        if (batch < batches_.size() && (!any || batches_[batch].order < order)) {
            order = batches_[batch].order;
            any = true;
        }
        if (!any) break;
        const auto batchesOf = [&](Renderer::Rank rank) {
            for (std::size_t b = batch; b < batches_.size() && batches_[b].order == order; ++b)
                if (batches_[b].rank == rank) batches_[b].batch->Render(list_, view, rank);
        };
        batchesOf(Renderer::Rank::Sprite);
        // The layer index must match the kind in the template argument, since DrawRun casts
        // without a check. With nothing at this order the index comes back unchanged.
        at[0] = DrawRun<SpriteRenderer>(layers_[0], at[0], order, view);
        batchesOf(Renderer::Rank::Line);
        at[1] = DrawRun<LineRenderer>(layers_[1], at[1], order, view);
        batchesOf(Renderer::Rank::Text);
        at[2] = DrawRun<TextMesh>(layers_[2], at[2], order, view);
        while (batch < batches_.size() && batches_[batch].order == order) ++batch;
    }
}

void RenderSystem::AddBatch(RenderBatch& batch, Renderer::Rank rank, int order) {
    // upper_bound lands behind slots of equal order, so these keep the order in which they were
    // added.
    const auto after = std::upper_bound(batches_.begin(), batches_.end(), order,
                                        [](int o, const BatchSlot& slot) { return o < slot.order; });
    batches_.insert(after, {&batch, rank, order});
}

void RenderSystem::RemoveBatch(RenderBatch& batch) {
    std::erase_if(batches_, [&](const BatchSlot& slot) { return slot.batch == &batch; });
}

template <class Kind>
std::size_t RenderSystem::DrawRun(const Layer& layer, std::size_t from, int order, const CameraView& view) {
    // Renderers lie apart in memory: each one is asked for a few steps before it is drawn, and
    // its transform a few steps after that.
    constexpr std::size_t kAhead = 8;
    const std::size_t n = layer.sorted.size();
    std::size_t i = from;
    for (; i < n && layer.sorted[i].order == order; ++i) {
        if (i + kAhead < n) __builtin_prefetch(layer.sorted[i + kAhead].renderer);
        // Reading transform() touches the renderer itself, which was asked for four steps earlier.
        if (i + kAhead / 2 < n) __builtin_prefetch(&layer.sorted[i + kAhead / 2].renderer->transform());
        static_cast<const Kind*>(layer.sorted[i].renderer)->Render(list_, view);
    }
    return i;
}

void RenderSystem::Present(World&) {
    if (!backend_) return;
    if (imagePasses_.empty()) {
        backend_->Present(list_);
        return;
    }
    // list_ itself stays unprocessed, so a later Capture of the same frame applies the passes
    // once, not twice.
    passedList_.Begin(list_.width(), list_.height(), Color::black());
    passedList_.Quad({0, 0}, {static_cast<float>(list_.width()), static_cast<float>(list_.height())}, Color::white(),
                     Capture());
    backend_->Present(passedList_);
}

std::shared_ptr<Texture2D> RenderSystem::Capture() const {
    const int w = std::max(list_.width(), 1), h = std::max(list_.height(), 1);
    auto picture = std::make_shared<Texture2D>(w, h);
    SoftwareCanvas canvas(*picture);
    canvas.Draw(list_);
    if (imagePasses_.empty()) return picture;
    auto target = std::make_shared<Texture2D>(w, h);
    // A pass may remove passes; it runs over a copy of the list.
    const auto passes = imagePasses_;
    // The two pictures swap roles after each pass, so the newest result ends up in picture. From
    // the second pass on the target still holds an older picture, so a pass has to write every
    // pixel it does not want left over.
    for (const auto& [id, pass] : passes) {
        pass(*picture, *target);
        target->MarkChanged();
        std::swap(picture, target);
    }
    return picture;
}

int RenderSystem::AddImagePass(ImagePass pass) {
    imagePasses_.emplace_back(++lastPassId_, std::move(pass));
    return lastPassId_;
}

void RenderSystem::RemoveImagePass(int id) {
    std::erase_if(imagePasses_, [id](const auto& p) { return p.first == id; });
}

bool RenderSystem::SaveCapture(const std::string& pngFile) const { return SavePng(*Capture(), pngFile); }

}  // namespace engine
