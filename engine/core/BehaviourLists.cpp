/*
 * Each behaviour stores its index in every list, so leaving one needs no search. Removal only
 * nulls the entry, which keeps the other indices valid for a loop in progress; Compact later
 * closes the gaps, so it must not run during such a loop. The pointers are not owned: a behaviour
 * has to leave all lists before it is destroyed.
 */
#include "engine/core/BehaviourLists.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/MonoBehaviour.h"

namespace engine {

bool BehaviourLists::Holds(const MonoBehaviour& b, std::size_t list) const {
    // A copied behaviour carries no slots; a slot counts only where its entry names the behaviour.
    const std::int32_t slot = b.listSlots_[list];
    return slot >= 0 && static_cast<std::size_t>(slot) < lists_[list].size() && lists_[list][slot] == &b;
}

void BehaviourLists::Append(MonoBehaviour& b, std::size_t list) {
    WIBBLO_ASSERT(!Holds(b, list), "a behaviour registered twice");
    b.listSlots_[list] = static_cast<std::int32_t>(lists_[list].size());
    lists_[list].push_back(&b);
}

void BehaviourLists::Add(MonoBehaviour& b) {
    Append(b, Index(BehaviourList::All));
    Append(b, Index(BehaviourList::Unstarted));
    const std::uint8_t hooks = b.frameHooks();
    if (hooks & MonoBehaviour::kFixedUpdate) Append(b, Index(BehaviourList::FixedUpdate));
    if (hooks & MonoBehaviour::kUpdate) Append(b, Index(BehaviourList::Update));
    if (hooks & MonoBehaviour::kLateUpdate) Append(b, Index(BehaviourList::LateUpdate));
    if (hooks & MonoBehaviour::kOnGUI) Append(b, Index(BehaviourList::OnGUI));
}

void BehaviourLists::Remove(MonoBehaviour& b, BehaviourList which) {
    const std::size_t list = Index(which);
    if (Holds(b, list)) {
        lists_[list][b.listSlots_[list]] = nullptr;
        holes_ = true;
    }
    // Also clears a slot that Holds rejected, such as one taken over from another behaviour,
    // without touching that one's entry.
    b.listSlots_[list] = -1;
}

void BehaviourLists::RemoveEverywhere(MonoBehaviour& b) {
    for (std::size_t list = 0; list < kBehaviourListCount; ++list) Remove(b, static_cast<BehaviourList>(list));
}

void BehaviourLists::Compact() {
    if (!holes_) return;
    for (std::size_t list = 0; list < kBehaviourListCount; ++list) {
        // Order is kept: [A, null, C] becomes [A, C], and C's slot goes from 2 to 1.
        std::erase(lists_[list], nullptr);
        for (std::size_t i = 0; i < lists_[list].size(); ++i)
            lists_[list][i]->listSlots_[list] = static_cast<std::int32_t>(i);
    }
    holes_ = false;
}

}  // namespace engine
