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
    entries_.push_back({&circle, &circle.transform(), engine::Time::frameCount() + 1, nullptr, nullptr, {}, {}});
    Batch(entries_.back());
}

void ChainLines::Unwatch(Circle& circle) {
    if (!Holds(circle)) return;
    const auto slot = static_cast<std::uint32_t>(circle.lineSlot_);
    Entry& entry = entries_[slot];
    Unbatch(entry);
    entry.circle = nullptr;
    grid_.Remove(slot);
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
        entry.heldSprite = sprite;
    }
    if (line && line->sortingOrder() == orders_.line) {
        line->batched(true);
        entry.line = line;
        entry.heldLine = line;
    }
}

void ChainLines::Unbatch(Entry& entry) {
    if (engine::SpriteRenderer* sprite = entry.heldSprite.get()) sprite->batched(false);
    if (engine::LineRenderer* line = entry.heldLine.get()) line->batched(false);
    entry.heldSprite.reset();
    entry.heldLine.reset();
    entry.sprite = nullptr;
    entry.line = nullptr;
}

void ChainLines::StopDrawing() {
    for (Entry& entry : entries_) Unbatch(entry);
    if (drawnIn_)
        if (auto* render = drawnIn_->FindSystem<engine::RenderSystem>()) render->RemoveBatch(*this);
    drawnIn_ = nullptr;
}

void ChainLines::LookUpRenderers() {
    if (renderersLookedUp_ == engine::Renderer::batchedDestroyed()) return;
    renderersLookedUp_ = engine::Renderer::batchedDestroyed();
    for (Entry& entry : entries_) {
        entry.sprite = entry.heldSprite.get();
        entry.line = entry.heldLine.get();
    }
}

// Straight from the array: a renderer and its transform (a line's points) are asked for a few
// entries before they are drawn. A renderer that is batched but not drawn (switched off) is
// skipped, as the render system would.
void ChainLines::Render(engine::DrawList& out, const engine::CameraView& view, engine::Renderer::Rank rank) {
    constexpr std::size_t kAhead = 8;
    LookUpRenderers();
    const std::size_t n = entries_.size();
    if (rank == engine::Renderer::Rank::Sprite) {
        for (std::size_t i = 0; i < n; ++i) {
            if (i + kAhead < n) {
                __builtin_prefetch(entries_[i + kAhead].sprite);
                __builtin_prefetch(entries_[i + kAhead].at);
            }
            const engine::SpriteRenderer* r = entries_[i].sprite;
            if (r && r->drawn()) r->Render(out, view);
        }
    } else if (rank == engine::Renderer::Rank::Line) {
        for (std::size_t i = 0; i < n; ++i) {
            if (i + kAhead < n) __builtin_prefetch(entries_[i + kAhead].line);
            if (i + kAhead / 2 < n)
                if (const auto* line = entries_[i + kAhead / 2].line) __builtin_prefetch(line->positions().data());
            const engine::LineRenderer* r = entries_[i].line;
            if (r && r->drawn()) r->Render(out, view);
        }
    }
}

// --- Checking --------------------------------------------------------------------------------------

void ChainLines::Compact() {
    std::erase_if(entries_, [](const Entry& e) { return e.circle == nullptr; });
    for (std::size_t i = 0; i < entries_.size(); ++i) entries_[i].circle->lineSlot_ = static_cast<std::int32_t>(i);
    holes_ = 0;
    // Slots moved: every line is filed again by this pass.
    grid_.Clear();
}

// Circles lie apart in memory: each one, its transform and its line are asked for a few steps
// before its check, then what the check reaches through them (its leader's handle, the line's
// points).
void ChainLines::Prefetch(std::size_t i, std::size_t n) const {
    constexpr std::size_t kAhead = 8;
    if (i + kAhead < n) {
        const Entry& e = entries_[i + kAhead];
        __builtin_prefetch(e.circle);
        __builtin_prefetch(e.at);
        __builtin_prefetch(e.line);
    }
    if (i + kAhead / 2 < n) {
        const Entry& e = entries_[i + kAhead / 2];
        if (const Circle* c = e.circle) {
            c->circleToFollow.Prefetch();
            c->line.Prefetch();
        }
        if (e.line) __builtin_prefetch(e.line->positions().data());
    }
}

void ChainLines::CheckAll() {
    if (holes_ > 0) Compact();
    LookUpRenderers();
    guard_.Refresh();
    const std::uint64_t frame = engine::Time::frameCount();
    // Every line is redrawn and filed first, then cast in the circles' order: a cast and the
    // ending it may set off change no circle's place, leader or line, so the casts see what they
    // would have seen one by one between the redraws.
    headCasts_.clear();
    for (std::size_t i = 0, n = entries_.size(); i < n; ++i) {
        Prefetch(i, n);
        Circle* c = entries_[i].circle;
        const auto slot = static_cast<std::uint32_t>(i);
        if (!c || entries_[i].firstFrame > frame) continue;
        const auto ends = c->RedrawLine();
        if (!ends) {
            grid_.Remove(slot);
            continue;
        }
        grid_.Place(slot, {ends->from.x, ends->from.y}, {ends->to.x, ends->to.y});
        if (guard_.IsHead(*c)) headCasts_.push_back(slot);
    }
    CastNearTheHead();
}

void ChainLines::FindCasts(std::uint32_t from) {
    casts_.clear();
    for (const engine::ShapeBox& box : guard_.boxes) grid_.Near(box, casts_);
    casts_.insert(casts_.end(), headCasts_.begin(), headCasts_.end());
    std::erase_if(casts_, [from](std::uint32_t slot) { return slot < from; });
    std::sort(casts_.begin(), casts_.end());
    casts_.erase(std::unique(casts_.begin(), casts_.end()), casts_.end());
}

void ChainLines::CastNearTheHead() {
    FindCasts(0);
    for (std::size_t k = 0; k < casts_.size(); ++k) {
        const std::uint32_t slot = casts_[k];
        // Unwatched (or its line gone) by an earlier cast's ending.
        Circle* c = slot < entries_.size() ? entries_[slot].circle : nullptr;
        if (!c || !grid_.Holds(slot)) continue;
        const engine::Vector2 from = grid_.from(slot), to = grid_.to(slot);
        if (!guard_.MayEndTheGame(*c, from, to)) continue;
        c->DOLineCast({from.x, from.y, 0}, {to.x, to.y, 0});
        // The cast may have ended the game, and the ending changes the head: the rest of the
        // lines are looked for again near what the head is now.
        castGuard_ = guard_;
        guard_.Refresh();
        if (guard_ == castGuard_) continue;
        headCasts_.clear();
        for (std::uint32_t s = slot + 1; s < entries_.size(); ++s)
            if (const Circle* other = entries_[s].circle; other && grid_.Holds(s) && guard_.IsHead(*other))
                headCasts_.push_back(s);
        FindCasts(slot + 1);
        k = static_cast<std::size_t>(-1);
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

bool ChainLines::HeadGuard::IsHead(const Circle& caster) const {
    return std::find(heads.begin(), heads.end(), &caster.gameObject()) != heads.end();
}

bool ChainLines::HeadGuard::MayEndTheGame(const Circle& caster, engine::Vector2 from, engine::Vector2 to) const {
    if (IsHead(caster)) return true;
    return std::any_of(boxes.begin(), boxes.end(), [&](const engine::ShapeBox& box) { return box.Touches(from, to); });
}

// Bit for bit: the boxes are where the casts were looked for.
bool ChainLines::HeadGuard::operator==(const HeadGuard& o) const {
    const auto same = [](const engine::ShapeBox& a, const engine::ShapeBox& b) {
        return a.min.x == b.min.x && a.min.y == b.min.y && a.max.x == b.max.x && a.max.y == b.max.y;
    };
    return heads == o.heads && std::equal(boxes.begin(), boxes.end(), o.boxes.begin(), o.boxes.end(), same);
}

}  // namespace Zelvo::Wibblo
