#include "game/ChainLines.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/Circle.h"
#include "game/GameManager.h"

namespace Zelvo::Wibblo {

namespace {
engine::Vector3 Flat(const engine::Transform& t) {
    const engine::Vector3 p = t.position();
    return {p.x, p.y, 0};
}
}  // namespace

bool ChainLines::Holds(const Circle& circle) const {
    const auto slot = static_cast<std::size_t>(circle.lineSlot_);
    return circle.lineSlot_ >= 0 && slot < entries_.size() && entries_[slot].circle == &circle;
}

void ChainLines::Watch(Circle& circle) {
    if (Holds(circle)) return;
    circle.lineSlot_ = static_cast<std::int32_t>(entries_.size());
    entries_.push_back({&circle, engine::Time::frameCount() + 1});
}

void ChainLines::Unwatch(Circle& circle) {
    if (!Holds(circle)) return;
    entries_[static_cast<std::size_t>(circle.lineSlot_)].circle = nullptr;
    circle.lineSlot_ = -1;
    ++holes_;
}

void ChainLines::Compact() {
    std::erase_if(entries_, [](const Entry& e) { return e.circle == nullptr; });
    for (std::size_t i = 0; i < entries_.size(); ++i) entries_[i].circle->lineSlot_ = static_cast<std::int32_t>(i);
    holes_ = 0;
}

// Circles lie apart in memory: each one is asked for a few steps before its check, and its
// transform a few steps after that.
void ChainLines::Prefetch(std::size_t i, std::size_t n) const {
    constexpr std::size_t kAhead = 8;
    if (i + kAhead < n) __builtin_prefetch(entries_[i + kAhead].circle);
    if (i + kAhead / 2 < n)
        if (const Circle* c = entries_[i + kAhead / 2].circle) __builtin_prefetch(&c->transform());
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
        const Circle* leader = c->circleToFollow.get();
        engine::LineRenderer* drawn = c->line.get();
        if (!leader || !drawn || !drawn->enabled() || c->is_clear) continue;
        const engine::Vector3 a = Flat(c->transform());
        const engine::Vector3 b = Flat(leader->transform());
        drawn->SetPosition(0, a);
        drawn->SetPosition(1, b);
        if (c->imFirstBody || !guard_.MayEndTheGame(*c, {a.x, a.y}, {b.x, b.y})) continue;
        c->DOLineCast(a, b);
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
