#pragma once
// One pool: inactive copies of one template object under a holder object ("<name> Pool"), handed
// out last in first out and taken back instead of being destroyed. Copies are named
// "<template>_[n]", n counting the copies made since the pool was made or last cleared.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace VeyraEngine {

class ObjectPooler {
public:
    // Runs on a copy before it is activated.
    using InitAction = std::function<void(engine::GameObject&)>;

    // Makes the holder in the active scene and `initialCapacity` copies (none for 0 or less).
    ObjectPooler(std::string name, engine::GameObject* original, int initialCapacity);
    ObjectPooler(const ObjectPooler&) = delete;
    ObjectPooler& operator=(const ObjectPooler&) = delete;

    // The most recently returned copy, or a new one when none is left; nullptr only when the
    // template is gone and no copy is left.
    engine::GameObject* Pop(const InitAction& initAction = {});
    // Deactivates `target` and puts it on top of the available stack, whoever made it.
    void Push(engine::GameObject* target);
    // Destroys every copy, handed out or not; the pool stays usable and numbers from 1 again.
    void Clear();
    // Takes every copy back (inactive), in creation order, so the newest comes out first.
    void Reset();

    std::size_t availableCount() const { return availableObjects.size(); }
    const std::vector<engine::Ref<engine::GameObject>>& createdObjects() const { return allObjects; }
    engine::Transform* holder() const;

protected:
    // Does nothing for an absent or destroyed object.
    static void SetActive(engine::GameObject* target, bool value);

private:
    engine::GameObject* CreateObject();
    void CreateAvailable();

    std::string mName;
    engine::Ref<engine::GameObject> template_;
    engine::Ref<engine::Transform> parent;
    std::vector<engine::Ref<engine::GameObject>> availableObjects;  // a stack: the back is the top
    std::vector<engine::Ref<engine::GameObject>> allObjects;        // creation order
};

}  // namespace VeyraEngine
