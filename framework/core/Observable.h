#pragma once
// A component that notifies its observers, in the order they were added (duplicates allowed).
#include <any>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "framework/core/Observer.h"

namespace VeyraEngine::DesignPatterns {

class Observable : public engine::MonoBehaviour {
public:
    Observable() = default;
    Observable(const Observable& other) : engine::MonoBehaviour(other) {}

    // An observer that is itself a scene object or component is skipped once it is destroyed;
    // any other observer must be removed before it dies.
    void AddObserver(Observer& obs);
    // Observers added during a notification are notified by it as well.
    void NotifyObservers(const std::any& obj);
    // Passes this Observable* as the argument.
    void NotifyObservers();
    void RemoveAllObservers() { observers.clear(); }
    // Removes the first occurrence.
    void RemoveObserver(const Observer& obs);
    bool HasObserver(const Observer& obs) const;

private:
    struct Entry {
        Observer* observer;
        engine::Ref<engine::Object> lifetime;  // set when the observer is an engine object
        bool isObject;
        bool alive() const { return !isObject || static_cast<bool>(lifetime); }
    };
    std::vector<Entry> observers;
};

}  // namespace VeyraEngine::DesignPatterns
