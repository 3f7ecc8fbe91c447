#pragma once
// A scene object: a name, an active flag, a transform and its components. The world owns it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentAs.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;
class Transform;
class World;

class GameObject final : public Object {
public:
    // A new scene object in the active scene of the current world (a child of `parent` if given).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // The first active scene object with this name, or nullptr.
    static GameObject* Find(std::string_view name);

    ~GameObject() override;

    Transform& transform() const { return *transform_; }
    World& world() const { return *world_; }
    // The scene it lives in; nullptr for a template object.
    Scene* scene() const { return scene_; }
    bool isTemplate() const { return scene_ == nullptr; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    const std::string& tag() const { return tag_; }
    void tag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }

    // Adds a component of type T; its Awake and OnEnable run now when the object is active.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(Attach(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
    }
    Component* Attach(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (T* t = ComponentAs<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (T* t = ComponentAs<T>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first. Inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitHierarchy(includeInactive, [&](const GameObject& g) {
            if (!found) found = g.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitHierarchy(includeInactive, [&](const GameObject& g) {
            for (T* t : g.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class ComponentIndex;
    friend class World;
    friend class Transform;
    friend class SceneLoader;
    GameObject(World& world, Scene* scene, std::string name);

    template <class Fn>
    bool VisitHierarchy(bool includeInactive, Fn&& fn) const;
    // Delivers Awake/OnEnable or OnDisable to this object and its children after an activity change.
    void PropagateActivity(bool wasActive);
    void RemoveComponentNow(Component* c);

    World* world_;
    Scene* scene_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    int slot_ = -1;            // index in the world's object list
    std::uint64_t order_ = 0;  // creation order among the world's objects
};

// --- Creating, copying and destroying ------------------------------------------------------------

// Copies a scene object or template with its children, components and fields; references inside
// the copy point into the copy. The copy joins the active scene (under `parent` when given).
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
template <class T>
T* Instantiate(const T& component, Transform* parent = nullptr);

// At the end of the frame (or after `delay` seconds of game time).
void Destroy(Object* target, float delay = 0.0f);
void DestroyImmediate(Object* target);
// Keeps a root object (and its children) alive when another scene loads.
void DontDestroyOnLoad(Object* target);

}  // namespace engine

#include "engine/core/GameObject.inl"
