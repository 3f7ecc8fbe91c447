#pragma once
// Something attached to a scene object. Behaviours and MonoBehaviours build on it.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const { return *transform_; }
    const std::string& name() const override;
    void name(std::string n) override;
    const std::string& tag() const;

    // Lookups on the same scene object; nullptr when absent. Valid within the calling function.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // A number for its most derived type, the same in every world of the program: type checks
    // answered by table (ComponentAs.h) rather than by dynamic_cast.
    std::uint32_t exactType() const { return exactType_ != ~0u ? exactType_ : NumberExactType(); }

    ~Component() override;

protected:
    Component() = default;
    Component(const Component& o) : Object(o) {}

    // The lifecycle as the world delivers it to every component (never on templates).
    // MonoBehaviour turns these into its script hooks; engine components register here.
    virtual void OnAwakeInternal() {}
    virtual void OnEnableInternal() {}
    virtual void OnDisableInternal() {}
    virtual void OnDestroyInternal() {}
    // False for a switched-off Behaviour.
    virtual bool enabledFlag() const { return true; }

private:
    std::uint32_t NumberExactType() const;
    friend class ComponentIndex;
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;         // its object's, kept here as every frame asks for it
    std::uint64_t order_ = 0;                // when it was attached, among all components of the world
    mutable std::uint32_t exactType_ = ~0u;  // exactType(), numbered on first use
    std::int32_t indexSlot_ = -1;            // its place in that type's list; -1 while not listed
    bool awoken_ = false;
    bool enableDelivered_ = false;  // OnEnable went out and OnDisable has not yet
    bool destroyDelivered_ = false;
};

}  // namespace engine
