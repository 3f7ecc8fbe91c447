#include "game/ChainLines.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/RenderSystem.h"
#include "game/Circle.h"
#include "game/GameManager.h"

namespace Zelvo::Wibblo {

bool ChainLines::Holds(const Circle& circle) const {
    const auto slot = static_cast<std::size_t>(circle.lineSlot_);
    return circle.lineSlot_ >= 0 && slot < entries_.size() && entries_[slot].circle == &circle;
}

void ChainLines::Watch(Circle& circle) {
    if (Holds(circle)) return;
    circle.lineSlot_ = static_cast<std::int32_t>(entries_.size());
    entries_.push_back({&circle, engine::Time::frameCount() + 1, {}, {}});
    Batch(entries_.back());
}

void ChainLines::Unwatch(Circle& circle) {
    if (!Holds(circle)) return;
    Entry& entry = entries_[static_cast<std::size_t>(circle.lineSlot_)];
    Unbatch(entry);
    entry.circle = nullptr;
    circle.lineSlot_ = -1;
    ++holes_;
}

// --- Drawing ---------------------------------------------------------------------------------------

void ChainLines::Batch(Entry& entry) {
    Circle& c = *entry.circle;
    // The head draws above the chain, at an order of its own.
    if (c.GetComponent<GameManager>()) return;
    engine::SpriteRenderer* sprite = c.sr.get();
    engine::LineRenderer* line = c.line.get();
    engine::World& world = c.gameObject().world();
    if (!drawnIn_) {
        drawnIn_ = &world;
        if (sprite) orders_.sprite = sprite->sortingOrder();
        if (line) orders_.line = line->sortingOrder();
        auto& render = world.GetSystem<engine::RenderSystem>();
        render.AddBatch(*this, engine::Renderer::Rank::Sprite, orders_.sprite);
        render.AddBatch(*this, engine::Renderer::Rank::Line, orders_.line);
    }
    if (&world != drawnIn_) return;
    if (sprite && sprite->sortingOrder() == orders_.sprite) {
        sprite->batched(true);
        entry.sprite = sprite;
    }
    if (line && line->sortingOrder() == orders_.line) {
        line->batched(true);
        entry.line = line;
    }
}

void ChainLines::Unbatch(Entry& entry) {
    if (engine::SpriteRenderer* sprite = entry.sprite.get()) sprite->batched(false);
    if (engine::LineRenderer* line = entry.line.get()) line->batched(false);
    entry.sprite.reset();
    entry.line.reset();
}

void ChainLines::StopDrawing() {
    for (Entry& entry : entries_) Unbatch(entry);
    if (drawnIn_)
        if (auto* render = drawnIn_->FindSystem<engine::RenderSystem>()) render->RemoveBatch(*this);
    drawnIn_ = nullptr;
}

namespace {
void PrefetchParts(const engine::SpriteRenderer& sprite) { __builtin_prefetch(&sprite.transform()); }
void PrefetchParts(const engine::LineRenderer& line) { __builtin_prefetch(line.positions().data()); }
}  // namespace

// Renderers lie apart in memory: each one's handle, then the renderer, then its transform (a
// line's points) are asked for a few steps before it is drawn. A renderer that is batched but not drawn (switched
// off) is skipped, as the render system would.
void ChainLines::Render(engine::DrawList& out, const engine::CameraView& view, engine::Renderer::Rank rank) {
    constexpr std::size_t kAhead = 4;
    const std::size_t n = entries_.size();
    const auto each = [&](auto member) {
        for (std::size_t i = 0; i < n; ++i) {
            if (i + 3 * kAhead < n) (entries_[i + 3 * kAhead].*member).Prefetch();
            if (i + 2 * kAhead < n)
                if (const auto* r = (entries_[i + 2 * kAhead].*member).get()) __builtin_prefetch(r);
            if (i + kAhead < n)
                if (const auto* r = (entries_[i + kAhead].*member).get()) PrefetchParts(*r);
            const auto* r = (entries_[i].*member).get();
            if (r && r->drawn()) r->Render(out, view);
        }
    };
    if (rank == engine::Renderer::Rank::Sprite) each(&Entry::sprite);
    else if (rank == engine::Renderer::Rank::Line) each(&Entry::line);
}

void ChainLines::Compact() {
    std::erase_if(entries_, [](const Entry& e) { return e.circle == nullptr; });
    for (std::size_t i = 0; i < entries_.size(); ++i) entries_[i].circle->lineSlot_ = static_cast<std::int32_t>(i);
    holes_ = 0;
}

// Circles lie apart in memory: each one is asked for a few steps before its check, and its
// transform a few steps after that; so are its line (handle, renderer, points), which the check
// redraws.
void ChainLines::Prefetch(std::size_t i, std::size_t n) const {
    constexpr std::size_t kAhead = 8;
    if (i + kAhead < n) {
        __builtin_prefetch(entries_[i + kAhead].circle);
        entries_[i + kAhead].line.Prefetch();
    }
    if (i + kAhead / 2 < n) {
        if (const Circle* c = entries_[i + kAhead / 2].circle) __builtin_prefetch(&c->transform());
        if (const auto* line = entries_[i + kAhead / 2].line.get()) __builtin_prefetch(line);
    }
    if (i + kAhead / 4 < n)
        if (const auto* line = entries_[i + kAhead / 4].line.get()) __builtin_prefetch(line->positions().data());
}

void ChainLines::CheckAll() {
    if (holes_ > 0) Compact();
    guard_.Refresh();
    const std::uint64_t frame = engine::Time::frameCount();
    // By index and up to today's count: a cast may end the game, and what that sets off may
    // unwatch circles (their entries empty) or watch new ones (checked from the next frame).
    for (std::size_t i = 0, n = entries_.size(); i < n; ++i) {
        Prefetch(i, n);
        Circle* c = entries_[i].circle;
        if (!c || entries_[i].firstFrame > frame) continue;
        const auto ends = c->RedrawLine();
        if (!ends || !guard_.MayEndTheGame(*c, {ends->from.x, ends->from.y}, {ends->to.x, ends->to.y})) continue;
        c->DOLineCast(ends->from, ends->to);
        // The cast may have ended the game, and the ending changes the head.
        guard_.Refresh();
    }
}

// --- The head's guard ------------------------------------------------------------------------------

void ChainLines::HeadGuard::Refresh() {
    heads.clear();
    boxes.clear();
    if (!engine::World::HasCurrent()) return;
    engine::World::Current().activeComponents().ForEach<GameManager>(
        [this](GameManager& gm) { heads.push_back(&gm.gameObject()); });
    for (const engine::GameObject* head : heads)
        for (const auto& component : head->components())
            if (const auto* collider = engine::ComponentAs<engine::Collider2D>(component.get()))
                if (const auto box = engine::Physics2D::BoxOf(*collider)) boxes.push_back(*box);
}

bool ChainLines::HeadGuard::MayEndTheGame(const Circle& caster, engine::Vector2 from, engine::Vector2 to) const {
    const engine::GameObject* own = &caster.gameObject();
    if (std::find(heads.begin(), heads.end(), own) != heads.end()) return true;
    return std::any_of(boxes.begin(), boxes.end(), [&](const engine::ShapeBox& box) { return box.Touches(from, to); });
}

}  // namespace Zelvo::Wibblo
