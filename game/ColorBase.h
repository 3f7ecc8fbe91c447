#pragma once
// Takes the theme colour on whatever its object shows: camera background, sprite, image, text.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Zelvo::Wibblo {

class ColorBase : public engine::MonoBehaviour {
public:
    // The last one created receives the theme colour.
    static inline engine::Ref<ColorBase> Instance;

    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Image> im;
    engine::Ref<engine::Text> txt;

    void SetColor(engine::Color c);

    void Awake() override;
};

}  // namespace Zelvo::Wibblo
