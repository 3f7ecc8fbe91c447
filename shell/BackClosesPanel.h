#pragma once
// Makes the back key (Escape, and the phone's back action) close the panel that is up.
#include "engine/core/MonoBehaviour.h"

namespace Zelvo::Plus {

class BackClosesPanel : public engine::MonoBehaviour {
public:
    // Installs the back-button manager's action (the manager lives across levels; the action
    // needs nothing of this level).
    void Start() override;
};

}  // namespace Zelvo::Plus
