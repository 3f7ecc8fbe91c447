/*
 * Routes static Pop, Push, reset and clear calls to the pool registered under a tag in the
 * manager's map. Each call first asks Manager() for the instance and, without one, does nothing or
 * returns nullptr. Popping by template may create a pool, popping by tag cannot; the positioned
 * overloads wrap their placement in an init action and take the same path. No link from object to
 * pool is kept: Push works out the tag from the object's current name, so renaming an object can
 * change where it goes.
 */
#include "framework/resources/PoolManager.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Register.h"
#include "framework/core/Debugger.h"
#include "framework/core/Veyra.h"

namespace VeyraEngine::ResourceManagement {

namespace {
constexpr std::string_view kNoPool = "[PoolManager] There is no pool for the scene object with the tag {0} ";

// ClearAllPools' subscription to the facade's scene change, shared by every manager.
engine::Event<>::Token g_clearOnSceneChanged = 0;

// The instance last found: pools are used per object, so the static calls skip the singleton's
// duplicate check while the instance lives (a duplicate is weeded out anyway when it is enabled).
engine::Ref<PoolManager> g_current;

// The cached instance serves only while it is active and enabled; otherwise it is looked up again,
// provided a world exists.
PoolManager* Manager() {
    if (PoolManager* known = g_current.get(); known && known->isActiveAndEnabled()) return known;
    if (!engine::World::HasCurrent()) return nullptr;
    g_current = PoolManager::Instance();
    return g_current.get();
}
}  // namespace

const bool PoolManager::registered_ = engine::RegisterComponent<PoolManager, engine::MonoBehaviour>(
    "VeyraEngine.ResourceManagement.PoolManager", "VeyraEngine", [](auto&) {});

void PoolManager::Awake() {
    // The token is shared by all managers, so removing the previous subscription before adding one
    // keeps a single handler however many managers awake.
    Veyra::onSceneChanged.Remove(g_clearOnSceneChanged);
    g_clearOnSceneChanged = Veyra::onSceneChanged.Add([] {
        if (!IsMissingInScene()) ClearAllPools();
    });
}

// --- Pop ---------------------------------------------------------------------------------------------

engine::GameObject* PoolManager::Pop(engine::GameObject* template_) {
    return Pop(template_, engine::Vector3{0, 0, 0}, engine::Quaternion::identity(), Space::World);
}

engine::GameObject* PoolManager::Pop(engine::GameObject* template_, engine::Vector3 position,
                                     engine::Quaternion rotation, Space space) {
    // A local is enough, because the action runs inside the inner Pop and the pool does not store
    // it.
    const Placement placement{position, rotation, space};
    return Pop(template_, InitAction(std::cref(placement)));  // a reference: no copy to the heap
}

// The name alone picks the pool: a second template with the same name gets copies of the one that
// pool was made with.
engine::GameObject* PoolManager::Pop(engine::GameObject* template_, const InitAction& onInit) {
    PoolManager* manager = Manager();
    if (!manager || !template_) return nullptr;
    const std::string tag = template_->name();
    // Searched directly, as GetPool would log an error for what is a normal first use here.
    if (auto found = manager->poolers.find(tag); found != manager->poolers.end()) {
        manager->currentPool = found->second.get();
        return manager->currentPool->Pop(onInit);
    }
    return manager->CreatePool(tag, std::make_unique<ObjectPooler>(tag, template_, kInitialCapacity)).Pop(onInit);
}

engine::GameObject* PoolManager::Pop(std::string_view tag) {
    return Pop(tag, engine::Vector3{0, 0, 0}, engine::Quaternion::identity(), Space::World);
}

engine::GameObject* PoolManager::Pop(std::string_view tag, const InitAction& onInit) {
    PoolManager* manager = Manager();
    ObjectPooler* pool = manager ? manager->GetPool(tag) : nullptr;
    return pool ? pool->Pop(onInit) : nullptr;
}

engine::GameObject* PoolManager::Pop(std::string_view tag, engine::Vector3 position, engine::Quaternion rotation,
                                     Space space) {
    const Placement placement{position, rotation, space};
    return Pop(tag, InitAction(std::cref(placement)));
}

// Runs before activation and overwrites the position and rotation left from the object's last use;
// scale is untouched.
void PoolManager::Placement::operator()(engine::GameObject& go) const {
    engine::Transform& t = go.transform();
    if (space == Space::World) {
        t.position(position);
        t.rotation(rotation);
    } else {
        t.localPosition(position);
        t.localRotation(rotation);
    }
}

// --- Push --------------------------------------------------------------------------------------------

std::string PoolManager::TagOf(std::string_view name) {
    // Only a closing bracket marks a numbered copy: "Big_Enemy" comes back whole, while in
    // "Big_Enemy_[4]" the last underscore is the one before the bracket.
    if (name.empty() || name.back() != ']') return std::string(name);
    const auto underscore = name.rfind('_');
    // "Crate]" has no tag by the rule; it is taken whole, like any other name.
    return std::string(underscore == std::string_view::npos ? name : name.substr(0, underscore));
}

void PoolManager::Push(const engine::Ref<engine::GameObject>& target) {
    PoolManager* manager = Manager();
    if (!manager || !target) return;
    manager->Push(TagOf(target->name()), target.get());
}

// A stranger "Rock" first yields "Rock_[1]" to "Rock_[10]" and then lies on top of them, so the
// next Pop for that tag returns "Rock" itself.
void PoolManager::Push(const std::string& tag, engine::GameObject* target) {
    if (!target) return;
    if (!poolers.empty() && poolers.contains(tag)) {
        GetPool(tag)->Push(target);
        return;
    }
    // A stranger becomes the template of its own pool, then goes on top of that pool's stack.
    CreatePool(tag, std::make_unique<ObjectPooler>(tag, target, kInitialCapacity)).Push(target);
}

// --- Reset and clear ---------------------------------------------------------------------------------

void PoolManager::ResetPoolWithTag(std::string_view tag) {
    PoolManager* manager = Manager();
    if (ObjectPooler* pool = manager ? manager->GetPool(tag) : nullptr) pool->Reset();
}

void PoolManager::ResetAllPools() {
    if (PoolManager* manager = Manager())
        for (auto& [tag, pool] : manager->poolers) pool->Reset();
}

// Pools stay in the map but lose their copies; the next Pop makes a single new one, since the
// batch of ten comes only from the constructor.
void PoolManager::ClearAllPools() {
    if (PoolManager* manager = Manager())
        for (auto& [tag, pool] : manager->poolers) pool->Clear();
}

// --- Registry ----------------------------------------------------------------------------------------

const ObjectPooler* PoolManager::FindPool(std::string_view tag) {
    PoolManager* manager = Manager();
    if (!manager) return nullptr;
    auto found = manager->poolers.find(tag);
    return found == manager->poolers.end() ? nullptr : found->second.get();
}

ObjectPooler* PoolManager::GetPool(std::string_view tag) {
    auto found = poolers.find(tag);
    if (found == poolers.end()) {
        Utils::Debugger::LogError(kNoPool, &gameObject(), tag);
        return nullptr;
    }
    currentPool = found->second.get();
    return currentPool;
}

ObjectPooler& PoolManager::CreatePool(const std::string& tag, std::unique_ptr<ObjectPooler> objectPool) {
    // Bound before the move empties objectPool. The map owns the pool on the heap, so the
    // reference survives later insertions; both callers have checked that the tag is free.
    ObjectPooler& pool = *objectPool;
    poolers.emplace(tag, std::move(objectPool));
    return pool;
}

}  // namespace VeyraEngine::ResourceManagement
