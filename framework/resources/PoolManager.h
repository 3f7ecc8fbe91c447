#pragma once
// The registry of object pools, keyed by a tag that is the template object's name. Pop and Push
// make pools on demand (ten copies, then one more whenever a pool runs dry); every pool is
// cleared when the facade announces a scene change, and its tag stays registered.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "framework/core/Singleton.h"
#include "framework/resources/ObjectPooler.h"

namespace VeyraEngine::ResourceManagement {

// Which position and rotation Pop sets: the world ones, or those relative to the pool's holder.
enum class Space { World = 0, Self = 1 };

class PoolManager : public DesignPatterns::Singleton<PoolManager> {
public:
    using InitAction = ObjectPooler::InitAction;
    static constexpr int kInitialCapacity = 10;

    PoolManager() = default;
    PoolManager(const PoolManager& other) : Singleton(other) {}

    // A copy of `template_` from the pool of its name (made when missing), at the world origin.
    static engine::GameObject* Pop(engine::GameObject* template_);
    static engine::GameObject* Pop(engine::GameObject* template_, engine::Vector3 position, engine::Quaternion rotation,
                                   Space space);
    static engine::GameObject* Pop(engine::GameObject* template_, const InitAction& onInit);
    // A copy from the pool registered under `tag`; nullptr, with the no-pool error, for an unknown tag.
    static engine::GameObject* Pop(std::string_view tag);
    static engine::GameObject* Pop(std::string_view tag, const InitAction& onInit);
    static engine::GameObject* Pop(std::string_view tag, engine::Vector3 position, engine::Quaternion rotation,
                                   Space space);
    // Back into the pool of the tag its name gives ("Big_Enemy_[4]" -> "Big_Enemy"); an object no
    // pool knows becomes the template of a new pool. Absent or destroyed objects are ignored.
    static void Push(const engine::Ref<engine::GameObject>& target);
    static void ResetPoolWithTag(std::string_view tag);
    static void ResetAllPools();
    static void ClearAllPools();

    // The tag Push derives from an object's name.
    static std::string TagOf(std::string_view name);
    // Registered under `tag`, or nullptr (no error logged).
    static const ObjectPooler* FindPool(std::string_view tag);

protected:
    // Subscribes ClearAllPools to the facade's scene change exactly once.
    void Awake() override;

private:
    static const bool registered_;

    // The init action of the placing Pops: world or local position and rotation.
    struct Placement {
        engine::Vector3 position;
        engine::Quaternion rotation;
        Space space;
        void operator()(engine::GameObject& go) const;
    };
    void Push(const std::string& tag, engine::GameObject* target);
    // Logs the no-pool error when `tag` is not registered.
    ObjectPooler* GetPool(std::string_view tag);
    ObjectPooler& CreatePool(const std::string& tag, std::unique_ptr<ObjectPooler> objectPool);

    std::map<std::string, std::unique_ptr<ObjectPooler>, std::less<>> poolers;
    ObjectPooler* currentPool = nullptr;
};

}  // namespace VeyraEngine::ResourceManagement
