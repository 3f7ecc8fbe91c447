/*
 * Keeps one panel in shown_ and the rest in a first-in, first-out queue. Request adds to the
 * queue, while Closed, CloseTop and BeginFrame free the screen; OpenNext is the one place that
 * fills it. The panels' open and close functions may call back into the queue, so shown_ can
 * change during such a call and is tested again afterwards.
 */
#include "shell/PanelQueue.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Zelvo::Plus {

PanelQueue& PanelQueue::Current() { return engine::World::Current().GetSystem<PanelQueue>(); }

PanelQueue::Panel PanelQueue::ForObject(std::string name, engine::GameObject* object, engine::Object& owner,
                                        std::function<void()> show, std::function<void()> close) {
    const engine::Ref<engine::GameObject> target(object);
    const engine::Ref<engine::Object> self(&owner);
    Panel panel;
    panel.name = std::move(name);
    // Open and close act only while the owner lives: they are its operations.
    panel.open = [self, show = std::move(show)] {
        if (self) show();
    };
    // A destroyed object counts as closed, which lets BeginFrame free the screen after a level
    // reload.
    panel.isOpen = [target] { return target && target->activeSelf(); };
    panel.close = [self, close = std::move(close)] {
        if (self) close();
    };
    panel.owner = self;
    panel.owned = true;
    return panel;
}

void PanelQueue::Request(Panel panel) {
    if (shown() == panel.name || IsWaiting(panel.name)) return;
    waiting_.push_back(std::move(panel));
    if (!shown_) OpenNext();
}

void PanelQueue::Closed(std::string_view name) {
    // A panel can also withdraw before its turn: hiding it while it waits removes its entry.
    std::erase_if(waiting_, [&](const Panel& p) { return p.name == name; });
    if (shown_ && shown_->name == name) {
        shown_.reset();
        OpenNext();
    }
}

bool PanelQueue::CloseTop() {
    if (!shown_) return false;
    // Both are copied first because the close function usually calls Closed itself, which destroys
    // the panel held in shown_. The Closed call below then finds another name, or nothing, and
    // leaves a newly opened panel alone.
    const std::string name = shown_->name;
    const std::function<void()> close = shown_->close;
    if (close) close();
    // Whatever the back action did, that panel has had its turn.
    Closed(name);
    return true;
}

std::string_view PanelQueue::shown() const { return shown_ ? std::string_view(shown_->name) : std::string_view(); }

bool PanelQueue::IsWaiting(std::string_view name) const {
    return std::any_of(waiting_.begin(), waiting_.end(), [&](const Panel& p) { return p.name == name; });
}

void PanelQueue::BeginFrame(engine::World&) {
    // A panel without an isOpen function counts as closed, so it would lose its place at the next
    // frame.
    if (shown_ && !(shown_->isOpen && shown_->isOpen())) {
        shown_.reset();
        OpenNext();
    }
}

void PanelQueue::OpenNext() {
    while (!shown_ && !waiting_.empty()) {
        Panel next = std::move(waiting_.front());
        waiting_.pop_front();
        // A null owner alone is ambiguous: it means either no owner or a destroyed one. The owned
        // flag tells them apart.
        if (next.owned && !next.owner) continue;
        // Stored before open runs, so a Closed call made from inside open finds the panel by name.
        shown_ = std::move(next);
        // Open may close it again at once (an ad that is no longer loaded): then the next goes.
        if (shown_->open) shown_->open();
        if (shown_ && !(shown_->isOpen && shown_->isOpen())) shown_.reset();
    }
}

}  // namespace Zelvo::Plus
