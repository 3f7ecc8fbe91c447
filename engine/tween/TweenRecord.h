#pragma once
// Internal to the tween system: the settings and state of one tween, in two parts kept side by
// side. The record holds what every frame reads (two cache lines, in one dense array); the
// extras hold what only a start, an end or a set callback needs. Both are pooled and reused, so a
// finished tween costs no allocation; a Tween handle names one by index and generation.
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

    std::uint32_t generation = 1;
    State state = State::Free;
    Property property = Property::None;
    Motion motion = Motion::Lerp;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    bool started = false;
    bool guarded = false;    // made for a scene object: ends when the extras' guard reads empty
    bool linked = false;     // SetTarget gave a scene object: ends when the extras' link reads empty
    bool hasUpdate = false;  // the extras hold an update callback
    int loops = 1;           // negative: forever
    float duration = 0;
    double delayLeft = 0;
    double elapsed = 0;             // seconds since the first pass began
    std::uint64_t madeInFrame = 0;  // the frame that made it does not advance it
    Transform* transform = nullptr;  // used only while the guard is alive

    Vector4 from, to;  // float in x, Vector3 in xyz, Color in rgba
    // Custom: the setter of the value's type.
    std::variant<std::monostate, std::function<void(float)>, std::function<void(Vector3)>, std::function<void(Color)>>
        setter;
};

struct TweenExtras {
    const void* key = nullptr;
    Ref<const Object> guard, link;
    // Custom: the getter of the value's type, read on the first update.
    std::variant<std::monostate, std::function<float()>, std::function<Vector3()>, std::function<Color()>> getter;
    Polyline polyline;
    std::function<void()> onUpdate, onComplete;
};

}  // namespace engine
