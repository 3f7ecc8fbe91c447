#pragma once
// Position, rotation and scale, local to the parent, and the parent/child tree.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/ChangeStamp.h"
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform& o);

    Vector3 localPosition() const { return localPosition_; }
    void localPosition(Vector3 p) {
        localPosition_ = p;
        ++changeCount_;
    }
    Quaternion localRotation() const { return localRotation_; }
    void localRotation(Quaternion q) {
        localRotation_ = q;
        ++changeCount_;
    }
    Vector3 localScale() const { return localScale_; }
    void localScale(Vector3 s) {
        localScale_ = s;
        scaleStamp_ = NextChangeStamp();
        ++changeCount_;
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void localEulerAngles(Vector3 degrees) { localRotation(Quaternion::Euler(degrees)); }

    Vector3 position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }
    void position(Vector3 p);
    Quaternion rotation() const;
    void rotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void eulerAngles(Vector3 degrees) { rotation(Quaternion::Euler(degrees)); }
    Vector3 lossyScale() const { return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_; }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 right() const { return rotation() * Vector3{1, 0, 0}; }
    Vector3 up() const { return rotation() * Vector3{0, 1, 0}; }

    Transform* parent() const { return parent_; }
    // Keeps the world position, rotation and scale unless told otherwise.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // A direct child by name, or a path "a/b/c" of names.
    Transform* Find(std::string_view path) const;
    Transform& root();
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    bool IsChildOf(const Transform& other) const;

    // Goes up whenever any transform moves, turns, scales or changes parent: lets physics queries
    // skip re-reading every transform when nothing moved.
    static std::uint64_t changeCount() { return changeCount_; }
    // Stamped (ChangeStamp.h) when the scale or the parent changes; a parent's own changes are not
    // seen here, so a cache of lossyScale holds only for a transform without a parent.
    std::uint64_t scaleStamp() const { return scaleStamp_; }

private:
    friend class GameObject;
    friend class World;
    void DetachFromParent();

    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::uint64_t scaleStamp_ = NextChangeStamp();
    static inline std::uint64_t changeCount_ = 0;
};

}  // namespace engine
