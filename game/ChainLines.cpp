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

namespace {
constexpr std::size_t kFileFrom = 500;  // bench/game/LineGridBench.cpp: about where it pays
}  // namespace

bool ChainLines::Holds(const Circle& circle) const {
    const auto slot = static_cast<std::size_t>(circle.lineSlot_);
    return circle.lineSlot_ >= 0 && slot < entries_.size() && entries_[slot].circle == &circle;
}

void ChainLines::Watch(Circle& circle) {
    if (Holds(circle)) return;
    circle.lineSlot_ = static_cast<std::int32_t>(entries_.size());
    entries_.push_back({&circle, &circle.transform(), engine::Time::frameCount() + 1, {}, {}});
    discs_.emplace_back();
    lines_.emplace_back();
    Batch(entries_.size() - 1);
}

void ChainLines::Unwatch(Circle& circle) {
    if (!Holds(circle)) return;
    const auto slot = static_cast<std::uint32_t>(circle.lineSlot_);
    Unbatch(slot);
    entries_[slot].circle = nullptr;
    grid_.Remove(slot);
    circle.lineSlot_ = -1;
    ++holes_;
}

// --- Drawing ---------------------------------------------------------------------------------------

void ChainLines::Batch(std::size_t slot) {
    Entry& entry = entries_[slot];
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
        sprite->ReportChangesTo(this, static_cast<std::uint32_t>(slot));
        entry.heldSprite = sprite;
        discs_[slot] = {sprite, &sprite->transform(), 0, {}, {}};
    }
    if (line && line->sortingOrder() == orders_.line) {
        line->batched(true);
        line->ReportChangesTo(this, static_cast<std::uint32_t>(slot));
        entry.heldLine = line;
        lines_[slot] = {line, {}, false, {}, {}};
    }
}

void ChainLines::Unbatch(std::size_t slot) {
    Entry& entry = entries_[slot];
    if (engine::SpriteRenderer* sprite = entry.heldSprite.get()) {
        sprite->batched(false);
        sprite->ReportChangesTo(nullptr, 0);
    }
    if (engine::LineRenderer* line = entry.heldLine.get()) {
        line->batched(false);
        line->ReportChangesTo(nullptr, 0);
    }
    entry.heldSprite.reset();
    entry.heldLine.reset();
    discs_[slot] = {};
    lines_[slot] = {};
}

void ChainLines::StopDrawing() {
    for (std::size_t slot = 0; slot < entries_.size(); ++slot) Unbatch(slot);
    if (drawnIn_)
        if (auto* render = drawnIn_->FindSystem<engine::RenderSystem>()) render->RemoveBatch(*this);
    drawnIn_ = nullptr;
}

void ChainLines::LookUpRenderers() {
    if (renderersLookedUp_ == engine::Renderer::batchedDestroyed()) return;
    renderersLookedUp_ = engine::Renderer::batchedDestroyed();
    for (std::size_t slot = 0; slot < entries_.size(); ++slot) {
        if (const engine::SpriteRenderer* sprite = entries_[slot].heldSprite.get(); sprite != discs_[slot].renderer)
            discs_[slot] = {sprite, sprite ? &sprite->transform() : nullptr, 0, {}, {}};
        if (const engine::LineRenderer* line = entries_[slot].heldLine.get(); line != lines_[slot].renderer)
            lines_[slot] = {line, {}, false, {}, {}};
    }
}

void ChainLines::Render(engine::DrawList& out, const engine::CameraView& view, engine::Renderer::Rank rank) {
    LookUpRenderers();
    if (rank == engine::Renderer::Rank::Sprite) DrawDiscs(out, view);
    else if (rank == engine::Renderer::Rank::Line) DrawLines(out, view);
}

void ChainLines::Changed(const engine::Renderer& renderer, std::uint32_t slot) {
    if (slot >= entries_.size()) return;
    if (&renderer == discs_[slot].renderer) discs_[slot].kept.fresh = false;
    if (&renderer == lines_[slot].renderer) lines_[slot].kept.fresh = false;
}

bool ChainLines::Kept::Holds() const { return fresh && (!material || material->stamp() == materialStamp); }

void ChainLines::Kept::Took(const engine::Renderer& r) {
    material = r.sharedMaterial().get();
    materialStamp = material ? material->stamp() : 0;
    drawn = r.drawn();
    fresh = true;
}

// Straight from the arrays: only what changed is read from the renderers. A renderer that is
// batched but not drawn (switched off) is skipped, as the render system would. Only a disc of a
// transform without a parent keeps its look: a parent's scale changes it unstamped.
void ChainLines::DrawDiscs(engine::DrawList& out, const engine::CameraView& view) {
    using Form = engine::SpriteRenderer::Look::Form;
    constexpr std::size_t kAhead = 8;
    const std::size_t n = discs_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kAhead < n) __builtin_prefetch(discs_[i + kAhead].at);
        DiscDraw& d = discs_[i];
        const engine::SpriteRenderer* r = d.renderer;
        if (!r) continue;
        const engine::Transform& at = *d.at;
        if (at.parent()) {
            if (r->drawn()) r->Render(out, view);
            continue;
        }
        if (!d.kept.Holds() || d.scaleStamp != at.scaleStamp()) {
            d.kept.Took(*r);
            d.look = r->look();
            d.scaleStamp = at.scaleStamp();
        }
        if (!d.kept.drawn) continue;
        if (d.look.form == Form::Disc) engine::SpriteRenderer::DrawDisc(out, view, d.look, at.position());
        else if (d.look.form == Form::Picture) r->Render(out, view);
    }
}

void ChainLines::DrawLines(engine::DrawList& out, const engine::CameraView& view) {
    const std::size_t n = lines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        LineDraw& l = lines_[i];
        const engine::LineRenderer* r = l.renderer;
        if (!r) continue;
        if (!l.kept.Holds()) {
            l.kept.Took(*r);
            l.look = r->look();
            l.pointsWritten = l.written.line == r && l.written.pointsStamp == r->pointsStamp() && r->twoPointsInWorld();
        }
        if (!l.kept.drawn || !l.look.shown) continue;
        if (l.pointsWritten) {
            const engine::Vector3 a{l.written.from.x, l.written.from.y, 0}, b{l.written.to.x, l.written.to.y, 0};
            if (engine::LineRenderer::Short(a, b)) {
                engine::LineRenderer::DrawPlain(out, view, l.look, a, b);
                continue;
            }
        }
        r->Render(out, view);
    }
}

// --- Checking --------------------------------------------------------------------------------------

void ChainLines::Compact() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].circle) continue;
        if (kept != i) {
            entries_[kept] = std::move(entries_[i]);
            discs_[kept] = discs_[i];
            lines_[kept] = lines_[i];
            // The renderers report their changes by slot.
            if (engine::SpriteRenderer* sprite = entries_[kept].heldSprite.get())
                sprite->ReportChangesTo(this, static_cast<std::uint32_t>(kept));
            if (engine::LineRenderer* line = entries_[kept].heldLine.get())
                line->ReportChangesTo(this, static_cast<std::uint32_t>(kept));
        }
        entries_[kept].circle->lineSlot_ = static_cast<std::int32_t>(kept);
        ++kept;
    }
    entries_.resize(kept);
    discs_.resize(kept);
    lines_.resize(kept);
    holes_ = 0;
    // Slots moved: every line is filed again by this pass.
    grid_.Clear();
}

// Circles lie apart in memory: each one, its transform and its line are asked for a few steps
// before its check, then what the check reaches through them (its leader's handle and its line's;
// not the line's points, which are read only when they change).
void ChainLines::Prefetch(std::size_t i, std::size_t n) const {
    constexpr std::size_t kAhead = 8;
    if (i + kAhead < n) {
        const Entry& e = entries_[i + kAhead];
        __builtin_prefetch(e.circle);
        __builtin_prefetch(e.at);
        __builtin_prefetch(lines_[i + kAhead].renderer);
    }
    if (i + kAhead / 2 < n) {
        const Entry& e = entries_[i + kAhead / 2];
        if (const Circle* c = e.circle) {
            c->circleToFollow.Prefetch();
            c->line.Prefetch();
        }
    }
}

void ChainLines::CheckAll() {
    if (holes_ > 0) Compact();
    // Filing the lines pays from about kFileFrom of them; a chain must shrink to half that to
    // stop it again, so that one about that long does not switch every frame.
    if (const std::size_t n = watched(); n >= kFileFrom) grid_.Filing(true);
    else if (n < kFileFrom / 2) grid_.Filing(false);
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
        const auto ends = c->RedrawLine(&lines_[i].written);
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
    if (!grid_.filing()) {
        // A short chain: with a box about, every line in order, each tested against the boxes.
        if (guard_.boxes.empty()) {
            for (std::uint32_t slot : headCasts_)
                if (slot >= from) casts_.push_back(slot);
            return;
        }
        for (std::uint32_t slot = from; slot < entries_.size(); ++slot)
            if (grid_.Holds(slot)) casts_.push_back(slot);
        return;
    }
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
