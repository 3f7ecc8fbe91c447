#pragma once
// Making and killing tweens in the current world. Every maker returns a running Tween handle to
// chain settings on: Tweens::Move(t, end, 0.3f).SetEase(Ease::Linear).OnComplete(fn).
// Defaults: ease OutQuad (shakes and punches: Linear), one pass, no delay, scaled game time.
// Transform tweens are keyed by their Transform and end quietly when it is destroyed.
//
// Fades of sprites, UI graphics, canvas groups and materials are in Fades.h. For any other
// value, To with the object as target (it keys the tween and guards the accessors):
//   Tweens::To(&thing, [p = &thing] { return p->alpha(); }, [p = &thing](float a) { p->alpha(a); }, 0, 1);
// Give SetTarget(component) when a callback reaches into a component, so it dies with it.
#include <functional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace engine::Tweens {

// Makes sure the current world runs tweens (the system is otherwise made on first use).
void Init();

// World position, local position and local scale towards `end`.
Tween Move(Transform& t, Vector3 end, float duration);
Tween LocalMove(Transform& t, Vector3 end, float duration);
Tween Scale(Transform& t, Vector3 end, float duration);
// Local scale swings out by `punch` and back, `vibrato` times per second, each swing smaller;
// elasticity 0..1 scales the swings past the start. Ends exactly at the start scale.
Tween PunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
// Local scale jitters in x and y by up to `strength`, `vibrato` times per second; each new
// direction turns from the reverse of the last by up to `randomness` degrees (0: back and
// forth on one line, 180: any way). fadeOut shrinks the jitter to nothing. Ends exactly at the
// start scale. z is left alone: the engine draws in 2D, and a flat (z = 0) scale stays flat.
Tween ShakeScale(Transform& t, float duration, float strength = 1.0f, int vibrato = 10, float randomness = 90.0f,
                 bool fadeOut = true);
// World position along straight lines from where the transform is to each waypoint in turn, at
// one speed along the whole way; the ease applies to the whole path, and overshooting eases
// hold at its ends. Ends exactly on the last waypoint.
Tween Path(Transform& t, std::vector<Vector3> waypoints, float duration);

// Any value through a getter (read once, when the tween starts) and a setter.
Tween To(TweenTarget target, std::function<float()> getter, std::function<void(float)> setter, float end,
         float duration);
// A float read (on the first update) and written in place: no calls through std::function. The
// float must outlive the tween, or belong to `target`'s scene object.
Tween To(TweenTarget target, float* value, float end, float duration);
Tween To(TweenTarget target, std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
         float duration);
Tween To(TweenTarget target, std::function<Color()> getter, std::function<void(Color)> setter, Color end,
         float duration);

// Calls `callback` once after `seconds` (a tween without a value: delays, loops, kill apply).
Tween DelayedCall(float seconds, std::function<void()> callback);

// Kills the tweens of a target (as TweenTarget keys it) or all tweens, without completing them
// unless asked. Returns how many were running. Safe inside tween callbacks.
int Kill(TweenTarget target, bool complete = false);
int KillAll(bool complete = false);
bool IsTweening(TweenTarget target);

}  // namespace engine::Tweens
