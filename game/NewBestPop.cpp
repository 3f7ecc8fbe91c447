/*
 * Remembers the object's scale and hides it on creation, then shows it and tweens it from flat
 * back to that scale. Awake has to run before Celebrate, which relies on the remembered scale.
 */
#include "game/NewBestPop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Register.h"
#include "engine/tween/Tweens.h"

namespace Zelvo::Wibblo {

namespace {
const bool registered = engine::RegisterComponent<NewBestPop, engine::MonoBehaviour>(
    "Zelvo.Wibblo.NewBestPop", "Zelvo.Wibblo", [](auto& t) { t.Method("Celebrate", &NewBestPop::Celebrate); });
}  // namespace

void NewBestPop::Awake() {
    instance = this;
    fullScale_ = transform().localScale();
    gameObject().SetActive(false);
}

void NewBestPop::Celebrate() {
    gameObject().SetActive(true);
    engine::Transform& t = transform();
    // Only x and y grow; z holds its final value throughout.
    t.localScale({0, 0, fullScale_.z});
    engine::Tweens::Scale(t, fullScale_, kPopSeconds).SetEase(engine::Ease::OutBack);
}

}  // namespace Zelvo::Wibblo
