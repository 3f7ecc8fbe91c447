/*
 * Paints one colour on up to four components that Awake looks up once on its own object. SetColor
 * reaches only those found there, so before Awake it changes nothing. Each Awake also takes over
 * Instance, which is how ColorManager finds the object to paint.
 */
#include "game/ColorBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/WorldStatics.h"
#include "engine/data/Register.h"

namespace Zelvo::Wibblo {

// The published instance is the running world's: a watched replay's world has its own.
namespace {
const bool kPerWorld = engine::WorldStatics::Register(ColorBase::Instance);
}  // namespace

void ColorBase::Awake() {
    Instance = this;
    sr = GetComponent<engine::SpriteRenderer>();
    cam = GetComponent<engine::Camera>();
    im = GetComponent<engine::Image>();
    txt = GetComponent<engine::Text>();
}

void ColorBase::SetColor(engine::Color c) {
    if (engine::Camera* camera = cam.get()) camera->backgroundColor(c);
    if (engine::SpriteRenderer* sprite = sr.get()) sprite->color(c);
    if (engine::Image* image = im.get()) image->color(c);
    if (engine::Text* text = txt.get()) text->color(c);
}

namespace {
const bool registered =
    engine::RegisterComponent<ColorBase, engine::MonoBehaviour>("Zelvo.Wibblo.ColorBase", "Zelvo.Wibblo", [](auto&) {});
}  // namespace

}  // namespace Zelvo::Wibblo
