#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Register.h"
#include "engine/render/Material.h"
#include "engine/render/RenderBatch.h"
#include "engine/render/RenderSystem.h"

namespace engine {

const bool Renderer::registered_ = RegisterComponent<Renderer, Behaviour>("engine.Renderer", "engine", [](auto& t) {
    t.Field("sortingOrder", &Renderer::sortingOrder_);
    t.Field("sharedMaterial", &Renderer::sharedMaterial_);
});

// A copy is a new renderer: it joins the list when it is enabled.
Renderer::Renderer(const Renderer& other)
    : Behaviour(other), sortingOrder_(other.sortingOrder_), sharedMaterial_(other.sharedMaterial_) {}

// The render system keeps its order between frames; it hears of a change while enabled.
void Renderer::sortingOrder(int order) {
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    if (slot_ >= 0) gameObject().world().GetSystem<RenderSystem>().OrderChanged();
}

// Taken out and put back, so that the render system's kept order learns of it.
void Renderer::batched(bool on) {
    if (on == batched_) return;
    if (slot_ < 0) {
        batched_ = on;
        return;
    }
    RenderSystem& system = gameObject().world().GetSystem<RenderSystem>();
    system.RemoveRenderer(*this);
    batched_ = on;
    system.AddRenderer(*this);
}

void Renderer::ReportChange() const { changesTo_->Changed(*this, changesSlot_); }

void Renderer::OnEnableInternal() {
    gameObject().world().GetSystem<RenderSystem>().AddRenderer(*this);
    if (changesTo_) ReportChange();
}
void Renderer::OnDisableInternal() {
    gameObject().world().GetSystem<RenderSystem>().RemoveRenderer(*this);
    if (changesTo_) ReportChange();
}
void Renderer::OnDestroyInternal() {
    if (batched_) ++batchedDestroyed_;
}

}  // namespace engine
