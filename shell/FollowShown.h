#pragma once
// Shows this object's UI exactly as much as another UI object is shown: its canvas group takes the
// alpha of the groups above the target while the target is active, and 0 while it is not. Shell
// controls on their own canvas so fade out, and stop taking taps, with the game's menu.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace Zelvo::Plus {

class FollowShown : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> target;  // scene-set; none: nothing changes

    void Start() override { Follow(); }
    // After the frame's tweens have faded the target.
    void LateUpdate() override { Follow(); }

private:
    void Follow();
};

}  // namespace Zelvo::Plus
