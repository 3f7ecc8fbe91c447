#pragma once
// Return reminders: eight local notifications scheduled whenever the app goes to the background,
// all cancelled when it comes back (and when this component is made).
#include "engine/core/MonoBehaviour.h"

namespace Zelvo::Plus {

class Notification : public engine::MonoBehaviour {
public:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace Zelvo::Plus
