#pragma once
// A scripted component. The world calls its hooks in the frame order of World::Frame().
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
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
    friend class TaskScheduler;
    friend class World;
    TaskScheduler::OwnerLinks taskLinks_;
    bool started_ = false;
    int slot_ = -1;  // index in the world's behaviour list
};

}  // namespace engine
