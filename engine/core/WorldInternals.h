#pragma once
// The world's object bookkeeping: making scene objects and templates, listing behaviours, waking,
// putting to sleep and destroying them in the order the frame contract needs. Only the engine's
// object code (GameObject, Component and the copy and destroy functions beside them) and the
// scene loader reach it, through this type; game code uses GameObject, Instantiate and Destroy.
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/World.h"

namespace engine {

class WorldInternals {
public:
    explicit WorldInternals(World& world) : world_(world) {}

    GameObject* NewObject(std::string name, Scene* scene) { return world_.NewObject(std::move(name), scene); }
    GameObject* NewTemplate(std::string name) { return world_.NewTemplate(std::move(name)); }
    void RegisterBehaviour(MonoBehaviour& b) { world_.RegisterBehaviour(b); }
    void ScheduleDestroy(Object& target, float delay) { world_.ScheduleDestroy(target, delay); }
    void DestroyNow(Object& target) { world_.DestroyNow(target); }
    void MarkKept(GameObject& root) { world_.MarkKept(root); }
    // Awake and OnEnable wait while a scene or copy is being put together: calls come in pairs.
    bool wakeDeferred() const { return world_.wakeDeferred(); }
    void DeferWake(bool on) { world_.DeferWake(on); }
    void Refresh(Component& c) { world_.Refresh(c); }
    void Wake(GameObject& root) { world_.Wake(root); }
    void Sleep(GameObject& root) { world_.Sleep(root); }
    void IndexHierarchy(GameObject& root, bool active) { world_.IndexHierarchy(root, active); }
    std::uint64_t NextOrder() { return world_.NextOrder(); }

private:
    World& world_;
};

}  // namespace engine
