#pragma once
// Fades and switches off a whole UI subtree: alpha multiplies down the hierarchy, and a group that
// is not interactable or does not block raycasts passes that on to everything below it.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

namespace engine {

class GameObject;

// What the groups above (and on) an object amount to.
struct CanvasGroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    // An appearing panel's zoom (AppearEase) about a point in screen pixels: drawing only, never
    // hit-testing or layout.
    float zoom = 1;
    Vector2 zoomCentre{};
};

class CanvasGroup : public Behaviour {
public:
    float alpha() const { return alpha_; }
    void alpha(float a) { alpha_ = a; }
    bool interactable() const { return interactable_; }
    void interactable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void blocksRaycasts(bool on) { blocksRaycasts_ = on; }
    // Starts a fresh state here instead of combining with the groups above.
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void ignoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    // `above` combined with the enabled groups on `object` itself.
    static CanvasGroupState Apply(CanvasGroupState above, const GameObject& object);
    // The combined state of every group from the scene root down to `object`.
    static CanvasGroupState StateAt(const GameObject& object);

private:
    static const bool registered_;
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
