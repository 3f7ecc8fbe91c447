#pragma once
// Hides its object on phones (controls that only make sense on desktop and web builds).
#include "engine/core/MonoBehaviour.h"

namespace Zelvo::Wibblo {

class DesactivateIfWeb : public engine::MonoBehaviour {
public:
    void OnEnable() override;
};

}  // namespace Zelvo::Wibblo
