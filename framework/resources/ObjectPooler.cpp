/*
 * Makes copies of a template and recycles them through two lists that refer to the same objects.
 * CreateAvailable enters a new copy in both; Pop and Push then work on the stack alone, while the
 * creation list stays as it is until Clear. Reset rebuilds the stack from that list. Other code
 * may destroy an object while it is listed, so Pop, Reset and Clear test each reference first.
 */
#include "framework/resources/ObjectPooler.h"

#include <string_view>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/core/CompositeFormat.h"

namespace VeyraEngine {

namespace {
// PoolManager::TagOf cuts a name ending in ']' at its last underscore, so it depends on this
// shape.
constexpr std::string_view kCopyNameFormat = "{0}_[{1}]";
constexpr std::string_view kHolderSuffix = " Pool";

engine::Transform* MakeHolder(const std::string& poolName) {
    return &engine::GameObject::Create(poolName + std::string(kHolderSuffix))->transform();
}
}  // namespace

ObjectPooler::ObjectPooler(std::string name, engine::GameObject* original, int initialCapacity)
    : mName(std::move(name)), template_(original), parent(MakeHolder(mName)) {
    for (int i = 0; i < initialCapacity; ++i) CreateAvailable();
}

engine::GameObject* ObjectPooler::CreateObject() {
    const engine::GameObject* original = template_.get();
    if (!original) return nullptr;
    // The holder belongs to the scene that was active when the pool was made; after a scene
    // change copies go under a fresh holder in the active scene.
    if (!parent) parent = MakeHolder(mName);
    engine::GameObject* copy = engine::Instantiate(*original);
    // The new copy is not in allObjects yet, hence the + 1: with two copies listed, a template
    // "Crate" gives "Crate_[3]".
    const std::string texts[] = {original->name(), std::to_string(allObjects.size() + 1)};
    copy->name(Utils::CompositeFormat(kCopyNameFormat, texts));
    copy->transform().SetParent(parent.get());
    copy->SetActive(false);
    return copy;
}

void ObjectPooler::CreateAvailable() {
    engine::GameObject* copy = CreateObject();
    if (!copy) return;
    allObjects.emplace_back(copy);
    availableObjects.emplace_back(copy);
}

engine::GameObject* ObjectPooler::Pop(const InitAction& initAction) {
    // A copy destroyed by other code while it waited is dropped, not handed out.
    while (!availableObjects.empty() && !availableObjects.back()) availableObjects.pop_back();
    if (availableObjects.empty()) CreateAvailable();
    if (availableObjects.empty()) return nullptr;
    engine::GameObject* object = availableObjects.back().get();
    // Taken off the stack before the action runs, so an action that pops from this pool does not
    // meet this entry again.
    availableObjects.pop_back();
    if (initAction) initAction(*object);
    SetActive(object, true);
    return object;
}

void ObjectPooler::Push(engine::GameObject* target) {
    availableObjects.emplace_back(target);
    SetActive(target, false);
}

void ObjectPooler::Clear() {
    // A waiting copy is in both lists and a pushed stranger may be only in the first, so the set
    // keeps Destroy to one call per object.
    std::unordered_set<engine::GameObject*> destroyed;
    for (const auto* list : {&availableObjects, &allObjects})
        for (const engine::Ref<engine::GameObject>& object : *list)
            if (engine::GameObject* go = object.get(); go && destroyed.insert(go).second) engine::Destroy(go);
    availableObjects.clear();
    allObjects.clear();
}

void ObjectPooler::Reset() {
    // Emptied first, or copies already waiting would be listed twice after the loop.
    availableObjects.clear();
    for (const engine::Ref<engine::GameObject>& object : allObjects) {
        if (!object) continue;  // destroyed elsewhere: nothing to take back
        SetActive(object.get(), false);
        availableObjects.push_back(object);
    }
}

engine::Transform* ObjectPooler::holder() const { return parent.get(); }

void ObjectPooler::SetActive(engine::GameObject* target, bool value) {
    if (target) target->SetActive(value);
}

}  // namespace VeyraEngine
