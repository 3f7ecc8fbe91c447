#pragma once
// A scripted component. The world calls its hooks in the frame order of World::Frame().
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Behaviour.h"
#include "engine/core/BehaviourLists.h"
#include "engine/core/Collision.h"
#include "engine/tasks/FrameTask.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine {

class World;

class MonoBehaviour : public Behaviour {
public:
    // --- Hooks (called by the world) -------------------------------------------------------------
    // Once, when the component first exists on an active object (at creation or first activation).
    virtual void Awake() {}
    // Each time the component becomes enabled and its object active in the hierarchy.
    virtual void OnEnable() {}
    // Once, before the first Update.
    virtual void Start() {}
    virtual void Update() {}
    // Every fixed step of 0.02 s game time, before physics.
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    // The immediate-mode GUI pass, after the world and the UI are drawn.
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    // Once, before the component is freed (only if Awake ran).
    virtual void OnDestroy() {}
    // When this object's collider starts touching another one and at least one is a trigger.
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

    // The per-frame hooks the world calls on this behaviour: all by default. A type with many
    // instances names the ones it overrides, `return FrameHooksOf<ItsType>();`, and is final.
    enum FrameHook : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kOnGUI = 8, kAllFrameHooks = 15 };
    virtual std::uint8_t frameHooks() const { return kAllFrameHooks; }

    // --- Frame tasks -----------------------------------------------------------------------------
    // Runs the task up to its first wait; it then belongs to this component.
    TaskId StartCoroutine(FrameTask task);
    // Starts a routine registered for this type under `name`; logs an error when there is none.
    TaskId StartCoroutine(std::string_view name);
    void StopCoroutine(std::string_view name);
    void StopCoroutine(TaskId id);
    void StopAllCoroutines();

    // --- Delayed calls of registered methods, in game time ----------------------------------------
    void Invoke(std::string_view method, float delaySeconds);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;

protected:
    MonoBehaviour() = default;
    MonoBehaviour(const MonoBehaviour& o) : Behaviour(o) {}
    void OnAwakeInternal() override { Awake(); }
    void OnEnableInternal() override { OnEnable(); }
    void OnDisableInternal() override { OnDisable(); }
    void OnDestroyInternal() override { OnDestroy(); }

public:
    ~MonoBehaviour() override;

private:
    friend class BehaviourLists;
    friend class TaskScheduler;
    friend class World;
    TaskScheduler::OwnerLinks taskLinks_;
    bool started_ = false;
    BehaviourLists::Slots listSlots_ = BehaviourLists::kUnlisted;
};

// The frame hooks T overrides: a hook T does not declare is still MonoBehaviour's own.
template <class T>
constexpr std::uint8_t FrameHooksOf() {
    using Inherited = void (MonoBehaviour::*)();
    return static_cast<std::uint8_t>(
        (std::is_same_v<decltype(&T::FixedUpdate), Inherited> ? 0 : MonoBehaviour::kFixedUpdate) |
        (std::is_same_v<decltype(&T::Update), Inherited> ? 0 : MonoBehaviour::kUpdate) |
        (std::is_same_v<decltype(&T::LateUpdate), Inherited> ? 0 : MonoBehaviour::kLateUpdate) |
        (std::is_same_v<decltype(&T::OnGUI), Inherited> ? 0 : MonoBehaviour::kOnGUI));
}

}  // namespace engine
