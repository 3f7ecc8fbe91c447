/*
 * Turns its object a little each frame while rotate is set, scaled by the frame's time so that the
 * speed does not depend on the frame rate.
 */
#include "framework/ui/AutoRotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Register.h"

const bool AutoRotate::registered_ =
    engine::RegisterComponent<AutoRotate, engine::MonoBehaviour>("AutoRotate", "VeyraEngine", [](auto& t) {
        t.Field("rotation", &AutoRotate::rotation);
        t.Field("speed", &AutoRotate::speed);
        t.Field("rotate", &AutoRotate::rotate);
    });

void AutoRotate::Update() {
    if (!rotate) return;
    engine::Transform& t = transform();
    // Multiplying on the right applies the step about the object's own axes. A rotation of (0, 90,
    // 0) at speed 2 turns 90 degrees in half a second.
    t.localRotation(t.localRotation() * engine::Quaternion::Euler(rotation * (speed * engine::Time::deltaTime())));
}
