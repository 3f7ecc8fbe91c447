#include "framework/core/Observable.h"

#include <algorithm>

#include "engine/data/Register.h"

namespace VeyraEngine::DesignPatterns {

namespace {
const bool registered = engine::RegisterComponent<Observable, engine::MonoBehaviour>(
    "VeyraEngine.DesignPatterns.Observable", "VeyraEngine", [](auto&) {});
}

void Observable::AddObserver(Observer& obs) {
    auto* object = dynamic_cast<engine::Object*>(&obs);
    // The flag is needed because the reference is empty both for an observer that never was an
    // engine object and for one since destroyed; only the latter must be skipped.
    observers.push_back({&obs, engine::Ref<engine::Object>(object), object != nullptr});
}

void Observable::NotifyObservers(const std::any& obj) {
    // By index, re-reading the size: the list may grow (or shrink) while observers run.
    for (std::size_t i = 0; i < observers.size(); ++i) {
        // Copied because OnChanged may add observers, and a reallocation would leave a reference
        // into the vector dangling.
        const Entry entry = observers[i];
        if (entry.alive()) entry.observer->OnChanged(obj);
    }
}

// The std::any holds exactly Observable*, so a receiver must cast to that type, not to a derived
// one.
void Observable::NotifyObservers() { NotifyObservers(std::any(this)); }

void Observable::RemoveObserver(const Observer& obs) {
    const auto it =
        std::find_if(observers.begin(), observers.end(), [&](const Entry& e) { return e.observer == &obs; });
    if (it != observers.end()) observers.erase(it);
}

bool Observable::HasObserver(const Observer& obs) const {
    return std::any_of(observers.begin(), observers.end(), [&](const Entry& e) { return e.observer == &obs; });
}

}  // namespace VeyraEngine::DesignPatterns
