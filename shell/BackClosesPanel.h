#pragma once
// Makes the back key (Escape, and the phone's back action) close the panel that is up; with none
// up it leaves the app, as a phone app's back does, where the device's back leaves and no game
// in play holds it.
#include "engine/core/MonoBehaviour.h"

namespace Zelvo::Plus {

class BackClosesPanel : public engine::MonoBehaviour {
public:
    // Installs the back-button manager's action (the manager lives across levels; the action
    // needs nothing of this level).
    void Start() override;
};

}  // namespace Zelvo::Plus
