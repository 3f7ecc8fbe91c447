#pragma once
// The replay control: shown only when the stored replay flag is set.
#include "engine/core/MonoBehaviour.h"

namespace Zelvo::Wibblo {

class ButtonReplay : public engine::MonoBehaviour {
public:
    // Bound to the control; only writes its log line.
    void OnClickedOpenReplay();

    void Awake() override;
};

}  // namespace Zelvo::Wibblo
