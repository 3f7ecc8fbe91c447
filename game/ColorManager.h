#pragma once
// Picks the theme colour from the palette when the level starts and at every contact game over.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace Zelvo::Wibblo {

class ColorManager : public engine::MonoBehaviour {
public:
    static inline engine::Ref<ColorManager> Instance;

    std::vector<engine::Color> m_color;  // scene-set: the palette
    engine::Color mainColor;             // the current theme colour

    // A palette entry drawn with the engine's global generator, handed to ColorBase.Instance.
    void mainColorChange();

    void Awake() override;
    void Start() override;
};

}  // namespace Zelvo::Wibblo
