#pragma once
// Base of the framework's one-of-a-kind components. The instance is the first active one in the
// loaded scenes, or one created on first use; in play mode it survives scene loads, and a second
// active one found later is destroyed at once.
#include <mutex>
#include <string>
#include <typeindex>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldStatics.h"
#include "framework/core/SceneSearch.h"

namespace VeyraEngine::DesignPatterns {

namespace detail {
void ReportDuplicateSingletons();
engine::GameObject& CreateSingletonObject(std::type_index type);
void KeepAcrossSceneLoads(engine::Component& instance);
// Destroys the duplicate's scene object, or only the component when it shares the instance's;
// at the end of the frame when `later` (the duplicate is inside its own OnEnable).
void DestroyDuplicate(engine::Component& duplicate, const engine::Component& instance, bool later);
void DestroyAtEndOfFrame(engine::Component& instance);
void AppendSingletonSuffix(engine::Component& instance);
}  // namespace detail

template <class T>
class Singleton : public engine::MonoBehaviour {
public:
    // Finds or creates the instance; nullptr only while no world runs.
    static T* Instance();
    static bool IsMissingInScene() { return FindActiveComponents<T>().count == 0; }
    // Destroys the instance's scene object at the end of the frame; the next Instance() after
    // that finds or creates a new one.
    static void DestroySingleton() {
        if (T* instance = _instance.get()) detail::DestroyAtEndOfFrame(*instance);
    }

protected:
    Singleton() = default;
    Singleton(const Singleton& other) : engine::MonoBehaviour(other) {}
    // Publishes the instance and marks its name; derived classes that override it call it first.
    void OnEnable() override {
        const Singleton* outer = sEnabling;
        sEnabling = this;
        _instance = Instance();
        sEnabling = outer;
        if (T* instance = _instance.get()) detail::AppendSingletonSuffix(*instance);
    }

private:
    static inline engine::Ref<T> _instance;
    static inline const std::type_index _type = typeid(T);
    // Re-entrant: adding the component runs its Awake, which may ask for Instance() again.
    static inline std::recursive_mutex _lock;
    // The component whose OnEnable is asking: destroying it at once would free it under its own
    // hook (and hand AddComponent a dead pointer), so it goes at the end of the frame instead.
    static inline const Singleton* sEnabling = nullptr;
};

template <class T>
T* Singleton<T>::Instance() {
    std::lock_guard<std::recursive_mutex> guard(_lock);
    // The instance is the running world's: a watched replay's world has its own.
    [[maybe_unused]] static const bool perWorld = engine::WorldStatics::Register(_instance);
    if (!engine::World::HasCurrent()) return _instance.get();
    if (T* known = _instance.get()) {
        const ActiveComponents<T> active = FindActiveComponents<T>(known);
        if (active.count > 1 && active.firstOther) {
            detail::DestroyDuplicate(*active.firstOther, *known, active.firstOther == sEnabling);
        }
        return _instance.get();
    }
    const ActiveComponents<T> active = FindActiveComponents<T>();
    _instance = active.first;
    if (active.count > 1) detail::ReportDuplicateSingletons();
    if (!_instance) {
        T* created = detail::CreateSingletonObject(_type).template AddComponent<T>();
        // Awake may already have published it through a nested Instance(); keep whichever is alive.
        if (!_instance) _instance = created;
    }
    if (T* instance = _instance.get()) detail::KeepAcrossSceneLoads(*instance);
    return _instance.get();
}

}  // namespace VeyraEngine::DesignPatterns
