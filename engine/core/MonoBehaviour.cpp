/*
 * Starts, stops and queries frame tasks and delayed calls for a behaviour. The work is done by the
 * task scheduler of the object's world, which receives the behaviour as owner. Routines and
 * methods given by name are first looked up in the type registry; a missing one is logged and
 * nothing starts.
 */
#include "engine/core/MonoBehaviour.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine {

namespace {
// typeid on the reference yields the runtime type, so the lookup finds the derived script class,
// not MonoBehaviour.
const TypeInfo* TypeOf(const MonoBehaviour& b) { return TypeRegistry::Instance().Find(typeid(b)); }
TaskScheduler& Tasks(const MonoBehaviour& b) { return b.gameObject().world().tasks(); }
}  // namespace

MonoBehaviour::~MonoBehaviour() {
    // The world ends a component's tasks and calls when it is destroyed; this covers any other end.
    if (taskLinks_.firstTask == TaskScheduler::kNone && taskLinks_.firstCall == TaskScheduler::kNone) return;
    // Tasks goes through the object and its world, so both must still exist if tasks or calls
    // remain.
    Tasks(*this).StopAll(*this);
    Tasks(*this).CancelInvoke(*this);
}

TaskId MonoBehaviour::StartCoroutine(FrameTask task) {
    if (!gameObject().activeInHierarchy()) {
        Debug::LogError("Cannot start a frame task on an inactive object", this);
        return 0;
    }
    return Tasks(*this).Start(*this, std::move(task), {});
}

TaskId MonoBehaviour::StartCoroutine(std::string_view name) {
    const TypeInfo* type = TypeOf(*this);
    const RoutineInfo* routine = type ? type->FindRoutine(name) : nullptr;
    if (!routine) {
        Debug::LogError("No frame task named \"" + std::string(name) + "\"", this);
        return 0;
    }
    if (!gameObject().activeInHierarchy()) {
        Debug::LogError("Cannot start frame task \"" + std::string(name) + "\" on an inactive object", this);
        return 0;
    }
    // The routine is created only after both checks, so a refused start runs none of its code.
    return Tasks(*this).Start(*this, routine->start(this), routine->name);
}

void MonoBehaviour::StopCoroutine(std::string_view name) { Tasks(*this).Stop(*this, name); }
void MonoBehaviour::StopCoroutine(TaskId id) { Tasks(*this).Stop(*this, id); }
void MonoBehaviour::StopAllCoroutines() { Tasks(*this).StopAll(*this); }

void MonoBehaviour::Invoke(std::string_view method, float delaySeconds) {
    const TypeInfo* type = TypeOf(*this);
    const MethodInfo* m = type ? type->FindMethod(method) : nullptr;
    if (!m || !m->call) {
        Debug::LogError("No method named \"" + std::string(method) + "\" without arguments to invoke", this);
        return;
    }
    // The due time is absolute: at game time 12 a delay of 1.5 gives 13.5. Unlike StartCoroutine,
    // this does not require an active object.
    Tasks(*this).Invoke(*this, *m, gameObject().world().clock().time + delaySeconds);
}

void MonoBehaviour::CancelInvoke() { Tasks(*this).CancelInvoke(*this); }
void MonoBehaviour::CancelInvoke(std::string_view method) { Tasks(*this).CancelInvoke(*this, method); }
bool MonoBehaviour::IsInvoking() const { return Tasks(*this).IsInvoking(*this); }
bool MonoBehaviour::IsInvoking(std::string_view method) const { return Tasks(*this).IsInvoking(*this, method); }

}  // namespace engine
