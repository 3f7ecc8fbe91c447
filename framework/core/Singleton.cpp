/*
 * Carries out the steps of Singleton<T> that do not depend on T. Instance() reports duplicates,
 * creates a missing object, keeps it across loads and removes extras through these functions,
 * while OnEnable() adds the name suffix.
 */
#include "framework/core/Singleton.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "framework/core/Debugger.h"
#include "framework/core/TypeNames.h"

namespace VeyraEngine::DesignPatterns::detail {

void ReportDuplicateSingletons() {
    Utils::Debugger::LogError("[Singleton]- There should never be more than 1 singleton! ");
}

engine::GameObject& CreateSingletonObject(std::type_index type) {
    return *engine::GameObject::Create(Utils::FullTypeName(type));
}

void KeepAcrossSceneLoads(engine::Component& instance) {
    if (!engine::Application::isPlaying()) return;
    // The root is marked instead of the instance's own object, so a singleton nested under parents
    // is kept together with its whole hierarchy.
    engine::DontDestroyOnLoad(&instance.transform().root().gameObject());
}

void DestroyDuplicate(engine::Component& duplicate, const engine::Component& instance, bool later) {
    // When both components sit on one object, destroying that object would take the surviving
    // instance with it, so only the duplicate component goes.
    engine::Object* target = &duplicate.gameObject() == &instance.gameObject()
                                 ? static_cast<engine::Object*>(&duplicate)
                                 : static_cast<engine::Object*>(&duplicate.gameObject());
    if (later) {
        engine::Destroy(target);
    } else {
        engine::DestroyImmediate(target);
    }
}

void DestroyAtEndOfFrame(engine::Component& instance) { engine::Destroy(&instance.gameObject()); }

void AppendSingletonSuffix(engine::Component& instance) {
    engine::GameObject& go = instance.gameObject();
    go.name(go.name() + " (Singleton)");
}

}  // namespace VeyraEngine::DesignPatterns::detail
