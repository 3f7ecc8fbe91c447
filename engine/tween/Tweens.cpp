/*
 * Builds tweens for the current world by taking a fresh record from its TweenSystem and filling in
 * what that record writes. Each maker picks a property (a transform value, a custom accessor or
 * none) and a motion (a straight blend, offsets around the start, or a path), then returns the
 * handle. Start values are left for the system to read at the first update, so nothing moves here.
 * Kills and queries pass only the target's key on.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <type_traits>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TweenSystem.h"

namespace engine::Tweens {

namespace {

TweenSystem& System() { return World::Current().GetSystem<TweenSystem>(); }

// The frame number lets the system hold back time from the tween during the frame it was made in.
TweenSystem::Made Make(TweenTarget target, float duration) {
    World& world = World::Current();
    return world.GetSystem<TweenSystem>().Make(target, duration, world.clock().frameCount);
}

// The Transform serves as key and guard at once, which is what makes the raw pointer in the extras
// usable: the system checks the guard before it goes through it.
Tween TransformTween(Transform& t, TweenRecord::Property property, Vector3 end, float duration) {
    auto made = Make(&t, duration);
    made.record.property = property;
    made.extras.transform = &t;
    made.extras.to = {end.x, end.y, end.z, 0};
    return made.tween;
}

// Segments of a shake or punch: at least two, so that there is a swing and a return.
int SwingCount(int vibrato, float duration) {
    // 10 swings a second over 0.3 s give 3; over 0.1 s they give 1, raised to 2. NaN fails the
    // comparison and also gives 2, and the cap is applied before the cast because a float too
    // large for an int has no defined conversion.
    const float swings = std::round(static_cast<float>(vibrato) * duration);
    return swings > 2.0f ? static_cast<int>(std::fmin(swings, 10000.0f)) : 2;
}

// A scale tween whose swings the caller appends as offsets, from zero back to zero.
TweenSystem::Made OffsetTween(Transform& t, float duration) {
    auto made = Make(&t, duration);
    made.record.property = TweenRecord::Property::LocalScale;
    made.record.motion = TweenRecord::Motion::Offsets;
    made.extras.transform = &t;
    made.record.ease = Ease::Linear;  // the swings carry the motion
    return made;
}

// A float end goes into the record and marks it scalar, which opens the short path of the update
// loop; vectors and colours keep their end in the extras.
template <class T>
Tween CustomTween(TweenTarget target, std::function<T()> getter, std::function<void(T)> setter, Vector4 end,
                  float duration) {
    auto made = Make(target, duration);
    made.record.property = TweenRecord::Property::Custom;
    made.extras.getter = std::move(getter);
    made.extras.setter = std::move(setter);
    if constexpr (std::is_same_v<T, float>) {
        made.record.scalar = true;
        made.record.to = end.x;
    } else {
        made.extras.to = end;
    }
    return made.tween;
}

}  // namespace

// Looking the system up is enough, as that makes it if it is not there yet.
void Init() { System(); }

Tween Move(Transform& t, Vector3 end, float duration) {
    return TransformTween(t, TweenRecord::Property::Position, end, duration);
}

Tween LocalMove(Transform& t, Vector3 end, float duration) {
    return TransformTween(t, TweenRecord::Property::LocalPosition, end, duration);
}

Tween Scale(Transform& t, Vector3 end, float duration) {
    return TransformTween(t, TweenRecord::Property::LocalScale, end, duration);
}

// Builds n + 1 points for n segments, with zero at both ends. For n = 3 and elasticity 1 they are
// 0, punch, -2/3 punch and 0: odd points swing out, even ones swing back past the start.
Tween PunchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    auto made = OffsetTween(t, duration);
    auto& points = made.extras.polyline.points();
    const int n = SwingCount(vibrato, duration);
    const float bounce = Mathf::Clamp01(elasticity);
    points.push_back({});
    for (int k = 1; k < n; ++k) {
        const float size = static_cast<float>(n - k + 1) / static_cast<float>(n);
        points.push_back(punch * (k % 2 == 1 ? size : -bounce * size));
    }
    points.push_back({});
    return made.tween;
}

Tween ShakeScale(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    auto made = OffsetTween(t, duration);
    auto& points = made.extras.polyline.points();
    RandomGenerator& random = System().random();
    const int n = SwingCount(vibrato, duration);
    // Randomness that is not finite counts as 0, and a negative one as its size.
    const float spread = Mathf::Clamp(std::isfinite(randomness) ? std::fabs(randomness) : 0.0f, 0.0f, 180.0f);
    float angle = random.Range(0.0f, 360.0f);
    points.push_back({});
    for (int k = 1; k < n; ++k) {
        // Dividing by n makes the fade even: with n = 4 the sizes are 3/4, 2/4 and 1/4 of
        // strength, and the closing zero point completes the row.
        const float size = fadeOut ? strength * static_cast<float>(n - k) / static_cast<float>(n) : strength;
        points.push_back(Vector3{std::cos(angle * Mathf::Deg2Rad), std::sin(angle * Mathf::Deg2Rad), 0} * size);
        angle += 180.0f + random.Range(-spread, spread);
    }
    points.push_back({});
    return made.tween;
}

Tween Path(Transform& t, std::vector<Vector3> waypoints, float duration) {
    auto made = Make(&t, duration);
    made.record.property = TweenRecord::Property::Position;
    // Path motion takes its values from the polyline alone, so `to` stays unset.
    made.record.motion = TweenRecord::Motion::Path;
    made.extras.transform = &t;
    made.extras.polyline.Assign(t.position(), waypoints);  // the first point is read again at the start
    return made.tween;
}

Tween To(TweenTarget target, std::function<float()> getter, std::function<void(float)> setter, float end,
         float duration) {
    return CustomTween<float>(target, std::move(getter), std::move(setter), {end, 0, 0, 0}, duration);
}

Tween To(TweenTarget target, float* value, float end, float duration) {
    auto made = Make(target, duration);
    made.record.property = TweenRecord::Property::Custom;
    made.record.scalar = true;
    // A set pointer takes precedence over the accessors, which stay empty here.
    made.record.out = value;
    made.record.to = end;
    return made.tween;
}

Tween To(TweenTarget target, std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
         float duration) {
    return CustomTween<Vector3>(target, std::move(getter), std::move(setter), {end.x, end.y, end.z, 0}, duration);
}

Tween To(TweenTarget target, std::function<Color()> getter, std::function<void(Color)> setter, Color end,
         float duration) {
    return CustomTween<Color>(target, std::move(getter), std::move(setter), {end.r, end.g, end.b, end.a}, duration);
}

// The wait is the tween's duration, not its delay. With no property set, its updates read zeros
// and write nothing, and onComplete fires when the time is up. It starts without a key, so Kill by
// target cannot find it unless one is set later, while KillAll can.
Tween DelayedCall(float seconds, std::function<void()> callback) {
    auto made = Make(nullptr, seconds);
    made.extras.onComplete = std::move(callback);
    return made.tween;
}

int Kill(TweenTarget target, bool complete) { return System().Kill(target.key, complete); }
int KillAll(bool complete) { return System().KillAll(complete); }
bool IsTweening(TweenTarget target) { return System().IsTweening(target.key); }

}  // namespace engine::Tweens
