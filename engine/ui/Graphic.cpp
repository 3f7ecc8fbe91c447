/*
 * Registers the fields that drawing components share, so that scene data can set colour, raycast
 * behaviour and palette role.
 */
#include "engine/ui/Graphic.h"

#include "engine/data/Register.h"
#include "engine/ui/UiRoleField.h"

namespace engine {

const bool Graphic::registered_ = RegisterComponent<Graphic, Behaviour>("engine.Graphic", "engine", [](auto& t) {
    t.Field("color", &Graphic::color_);
    t.Field("raycastTarget", &Graphic::raycastTarget_);
    t.Field("role", &Graphic::role_);
});

}  // namespace engine
