#pragma once
// Template bodies of GameObject.h that need Transform.
#include "engine/core/Transform.h"

namespace engine {

template <class Fn>
bool GameObject::VisitHierarchy(bool includeInactive, Fn&& fn) const {
    if (!includeInactive && !activeInHierarchy()) return true;
    if (!fn(*this)) return false;
    for (Transform* child : transform_->children())
        if (!child->gameObject().VisitHierarchy(includeInactive, fn)) return false;
    return true;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (T* found = t->gameObject().template GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
T* Instantiate(const T& component, Transform* parent) {
    const GameObject& source = component.gameObject();
    GameObject* copy = Instantiate(source, parent);
    // The copy's components sit in the same order as the original's.
    const auto& from = source.components();
    for (std::size_t i = 0; i < from.size(); ++i)
        if (from[i].get() == &component) return static_cast<T*>(copy->components()[i].get());
    return copy->GetComponent<T>();
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace engine
