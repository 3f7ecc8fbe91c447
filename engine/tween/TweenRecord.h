#pragma once
// Internal to the tween system: the settings and state of one tween, in two parts kept side by
// side. The record holds what a frame of a running float tween reads (one cache line, in one
// dense array); the extras hold the rest: what only a start, an end, a delay, a transform or a
// vector value needs. Both are pooled and reused, so a finished tween costs no allocation; a
// Tween handle names one by index and generation.
#include <cstdint>
#include <functional>
#include <variant>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Polyline.h"
#include "engine/tween/Tween.h"

namespace engine {

class Object;
class Transform;

struct alignas(64) TweenRecord {
    enum class State : std::uint8_t { Free, Running, Ended };
    // What the tween writes.
    enum class Property : std::uint8_t { None, Position, LocalPosition, LocalScale, Custom };
    // How the value follows the eased progress e.
    enum class Motion : std::uint8_t {
        Lerp,     // from + (to - from) * e
        Offsets,  // from + the offset polyline at e (by point index): shakes and punches
        Path,     // the path polyline at e (by length); its first point is the start value
    };

    // A pass's time is kept, not recomputed: the time into the current pass and its number, and
    // the reciprocal of the duration (set at start), so a frame does no division.
    double passTime = 0;
    double inverseDuration = 0;  // 0 for a tween of no length
    std::uint64_t pass = 0;      // passes done since the first began
    float* out = nullptr;        // Custom, scalar: the float written directly, in place of a setter
    float duration = 0;
    int loops = 1;           // negative: forever
    float from = 0, to = 0;  // the ends of a float tween (scalar); the others keep theirs in the extras
    State state = State::Free;
    Property property = Property::None;
    Motion motion = Motion::Lerp;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    bool scalar : 1 = false;  // a float value: its ends and setter are here
    bool realTime : 1 = false;
    bool started : 1 = false;
    bool fresh : 1 = false;      // the extras' madeInFrame may still be the current frame
    bool delayed : 1 = false;    // the extras' delayLeft is still running
    bool guarded : 1 = false;    // made for a scene object: ends when the extras' guard reads empty
    bool linked : 1 = false;     // SetTarget gave a scene object: ends when the extras' link reads empty
    bool hasUpdate : 1 = false;  // the extras hold an update callback
};
static_assert(sizeof(TweenRecord) == 64, "a running float tween reads one cache line");

struct TweenExtras {
    std::uint32_t generation = 1;
    const void* key = nullptr;
    Ref<const Object> guard, link;
    double delayLeft = 0;
    std::uint64_t madeInFrame = 0;   // the frame that made it does not advance it
    Transform* transform = nullptr;  // used only while the guard is alive
    Vector4 from, to;                // not scalar: Vector3 in xyz, Color in rgba
    // Custom: the setter of the value's type (a float's unless the record writes to `out`).
    std::variant<std::monostate, std::function<void(float)>, std::function<void(Vector3)>, std::function<void(Color)>>
        setter;
    // Custom: the getter of the value's type, read on the first update.
    std::variant<std::monostate, std::function<float()>, std::function<Vector3()>, std::function<Color()>> getter;
    Polyline polyline;
    std::function<void()> onUpdate, onComplete;
};

}  // namespace engine
