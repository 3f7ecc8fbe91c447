/*
 * Awake keeps the object's authored scale and hides it; Celebrate, which needs that scale, shows
 * it again and tweens it up from nothing.
 */
#include "game/NewBestPop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/WorldStatics.h"
#include "engine/data/Register.h"
#include "engine/tween/Tweens.h"

namespace Zelvo::Wibblo {

// The published instance is the running world's: a watched replay's world has its own.
namespace {
const bool kPerWorld = engine::WorldStatics::Register(NewBestPop::instance);
}  // namespace

namespace {
const bool registered = engine::RegisterComponent<NewBestPop, engine::MonoBehaviour>(
    "Zelvo.Wibblo.NewBestPop", "Zelvo.Wibblo", [](auto& t) { t.Method("Celebrate", &NewBestPop::Celebrate); });
}  // namespace

void NewBestPop::Awake() {
    instance = this;
    // Taken before Celebrate overwrites the transform's scale, since the tween needs the full size
    // as its target.
    fullScale_ = transform().localScale();
    gameObject().SetActive(false);
}

void NewBestPop::Celebrate() {
    gameObject().SetActive(true);
    engine::Transform& t = transform();
    // Width and height start at 0 while z keeps its full value.
    t.localScale({0, 0, fullScale_.z});
    engine::Tweens::Scale(t, fullScale_, kPopSeconds).SetEase(engine::Ease::OutBack);
}

}  // namespace Zelvo::Wibblo
