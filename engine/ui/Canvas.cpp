/*
 * Enters a canvas in its world's UiSystem while it is enabled, and answers which scale applies to
 * it and whether it heads its tree.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Register.h"
#include "engine/input/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiSystem.h"

namespace engine {

const bool Canvas::registered_ = RegisterComponent<Canvas, Behaviour>("engine.Canvas", "engine", [](auto& t) {
    t.Field("renderMode", &Canvas::renderMode_);
    t.Field("sortingOrder", &Canvas::sortingOrder_);
    t.Field("scaleFactor", &Canvas::scaleFactor_);
});

float Canvas::scaleFactor() const {
    // The screen size is read on each call, so a resize needs no notification.
    if (const auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        return scaler->ComputeScaleFactor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
    // The field can also be filled from scene data, past the setter's check, so it is tested again
    // here.
    return scaleFactor_ > 0 ? scaleFactor_ : 1.0f;
}

bool Canvas::isRootCanvas() const {
    // The walk goes on past disabled canvases up to the top.
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (const Canvas* c = t->gameObject().GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

void Canvas::OnEnableInternal() { gameObject().world().GetSystem<UiSystem>().AddCanvas(*this); }
void Canvas::OnDisableInternal() {
    // The system may not be there, hence the lookup that can return null.
    if (auto* ui = gameObject().world().FindSystem<UiSystem>()) ui->RemoveCanvas(*this);
}

}  // namespace engine
