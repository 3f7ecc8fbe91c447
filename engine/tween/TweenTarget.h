#pragma once
// What a tween belongs to: the key that Kill and IsTweening match. A scene object or component
// also guards the tween, which ends quietly once that object is destroyed. Anything else (a
// shared asset such as a material) is only a key: its owner keeps it alive.
#include <cstddef>
#include <memory>

namespace engine {

class Object;

struct TweenTarget {
    TweenTarget(std::nullptr_t) {}
    TweenTarget(const Object* sceneObject) : key(sceneObject), object(sceneObject) {}
    TweenTarget(const void* anyKey) : key(anyKey) {}
    template <class T>
    TweenTarget(const std::shared_ptr<T>& asset) : TweenTarget(asset.get()) {}

    const void* key = nullptr;
    const Object* object = nullptr;  // set only for scene objects and components
};

}  // namespace engine
