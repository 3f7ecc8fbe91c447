#pragma once
// A part of the engine that takes its turn in the frame (input, physics, tweens, drawing).
namespace engine {

class GameObject;
class World;

class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void BeginFrame(World&) {}        // 1. input for this frame
    virtual void FixedStep(World&, float) {}  // 3. after FixedUpdate: physics and contacts
    virtual void Started(World&) {}           // 4. after this frame's Start calls, before Update
    virtual void Tweens(World&) {}            // 6.
    virtual void Draw(World&) {}              // 8. world and UI, before OnGUI
    virtual void Present(World&) {}           // 8. after OnGUI
    virtual void SceneUnloading(World&) {}    // before the objects of a scene are destroyed
    virtual void ObjectDestroyed(World&, GameObject&) {}
    // Sorting: systems run in increasing order.
    virtual int order() const { return 0; }
};

}  // namespace engine
