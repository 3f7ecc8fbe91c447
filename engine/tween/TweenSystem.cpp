#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Summing frame deltas drifts by far less than this; without it a 0.3 s tween at 60 frames per
// second could end one frame late.
constexpr double kTimeEpsilon = 1e-6;

Vector4 ToVector4(float v) { return {v, 0, 0, 0}; }
Vector4 ToVector4(Vector3 v) { return {v.x, v.y, v.z, 0}; }
Vector4 ToVector4(Color c) { return {c.r, c.g, c.b, c.a}; }
Vector3 ToVector3(Vector4 v) { return {v.x, v.y, v.z}; }

template <class T>
T FromVector4(Vector4 v);
template <>
float FromVector4<float>(Vector4 v) { return v.x; }
template <>
Vector3 FromVector4<Vector3>(Vector4 v) { return ToVector3(v); }
template <>
Color FromVector4<Color>(Vector4 v) { return {v.x, v.y, v.z, v.w}; }

Vector4 Read(const TweenRecord& r) {
    switch (r.property) {
        case TweenRecord::Property::Position: return ToVector4(r.transform->position());
        case TweenRecord::Property::LocalPosition: return ToVector4(r.transform->localPosition());
        case TweenRecord::Property::LocalScale: return ToVector4(r.transform->localScale());
        case TweenRecord::Property::Custom:
            return std::visit(
                [](const auto& access) -> Vector4 {
                    if constexpr (requires { access.get; }) {
                        if (access.get) return ToVector4(access.get());
                    }
                    return {};
                },
                r.custom);
        case TweenRecord::Property::None: break;
    }
    return {};
}

void Store(TweenRecord& r, Vector4 v) {
    switch (r.property) {
        case TweenRecord::Property::Position: r.transform->position(ToVector3(v)); break;
        case TweenRecord::Property::LocalPosition: r.transform->localPosition(ToVector3(v)); break;
        case TweenRecord::Property::LocalScale: r.transform->localScale(ToVector3(v)); break;
        case TweenRecord::Property::Custom:
            std::visit(
                [v](auto& access) {
                    if constexpr (requires { access.set; }) {
                        using T = std::decay_t<decltype(access.get())>;
                        if (access.set) access.set(FromVector4<T>(v));
                    }
                },
                r.custom);
            break;
        case TweenRecord::Property::None: break;
    }
}

// The eased progress a tween ends on: the end value, or the start after an even yo-yo.
float FinalProgress(const TweenRecord& r) {
    if (r.loopType == LoopType::Yoyo && r.loops > 0 && (r.loops - 1) % 2 == 1) return 0.0f;
    return 1.0f;
}

// Calls a callback slot; the callback may replace its own slot while it runs.
void Call(std::function<void()>& slot) {
    if (!slot) return;
    std::function<void()> running = std::move(slot);
    slot = nullptr;
    running();
    if (!slot) slot = std::move(running);
}

}  // namespace

TweenSystem::TweenSystem() = default;
TweenSystem::~TweenSystem() = default;

// --- Records -------------------------------------------------------------------------------------

TweenSystem::Made TweenSystem::Make(TweenTarget target, float duration, std::uint64_t frame) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(records_.size());
        records_.push_back(std::make_unique<TweenRecord>());
    }
    TweenRecord& r = *records_[index];
    r.state = TweenRecord::State::Running;
    r.property = TweenRecord::Property::None;
    r.motion = TweenRecord::Motion::Lerp;
    r.ease = Ease::OutQuad;
    r.loopType = LoopType::Restart;
    r.realTime = false;
    r.started = false;
    r.loops = 1;
    r.duration = std::isfinite(duration) && duration > 0 ? duration : 0.0f;
    r.delayLeft = 0;
    r.elapsed = 0;
    r.madeInFrame = frame;
    r.key = target.key;
    r.guarded = target.object != nullptr;
    r.guard = Ref<const Object>(target.object);
    r.linked = false;
    r.transform = nullptr;
    r.from = r.to = {};
    r.polyline.Clear();
    running_.push_back(index);
    return {Tween(this, index, r.generation), r};
}

TweenRecord* TweenSystem::Find(std::uint32_t index, std::uint32_t generation) {
    if (index >= records_.size()) return nullptr;
    TweenRecord* r = records_[index].get();
    return r->generation == generation && r->state == TweenRecord::State::Running ? r : nullptr;
}

bool TweenSystem::Alive(const TweenRecord& r) { return (!r.guarded || r.guard) && (!r.linked || r.link); }

void TweenSystem::Release(std::uint32_t index) {
    TweenRecord& r = *records_[index];
    ++r.generation;
    r.state = TweenRecord::State::Free;
    // Captured state may have destructors that reach the tween API: let them run last.
    auto custom = std::move(r.custom);
    auto onUpdate = std::move(r.onUpdate);
    auto onComplete = std::move(r.onComplete);
    r.custom = std::monostate{};
    r.onUpdate = nullptr;
    r.onComplete = nullptr;
    r.guard.reset();
    r.link.reset();
    free_.push_back(index);
}

void TweenSystem::Compact() {
    ended_.clear();
    std::erase_if(running_, [this](std::uint32_t i) {
        if (records_[i]->state == TweenRecord::State::Running) return false;
        ended_.push_back(i);
        return true;
    });
    for (std::uint32_t i : ended_) Release(i);
}

// --- The phase -----------------------------------------------------------------------------------

void TweenSystem::Tweens(World& world) {
    const Clock& clock = world.clock();
    const std::size_t count = running_.size();  // tweens made from here on wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        TweenRecord& r = *records_[running_[i]];
        if (r.state != TweenRecord::State::Running) continue;
        const double dt = r.madeInFrame == clock.frameCount ? 0.0 : r.realTime ? clock.unscaledDeltaTime : clock.deltaTime;
        try {
            Advance(r, dt);
        } catch (const std::exception& e) {
            Fail(r, e.what());
        } catch (...) {
            Fail(r, "unknown error");
        }
    }
    Compact();
}

void TweenSystem::Advance(TweenRecord& r, double dt) {
    if (!Alive(r)) {
        r.state = TweenRecord::State::Ended;
        return;
    }
    if (r.delayLeft > 0) {
        r.delayLeft -= dt;
        if (r.delayLeft > kTimeEpsilon) return;
        dt = std::max(0.0, -r.delayLeft);  // the rest of this frame already counts for the first pass
        r.delayLeft = 0;
    }
    if (!r.started) Begin(r);
    else if (dt <= 0) return;  // time stands still: nothing changes, nothing to report
    r.elapsed += dt;

    bool done = r.duration <= 0 || (r.loops > 0 && r.elapsed >= double(r.duration) * r.loops - kTimeEpsilon);
    float eased;
    if (done) {
        eased = FinalProgress(r);
    } else {
        const double pass = std::floor(r.elapsed / r.duration);
        float t = static_cast<float>((r.elapsed - pass * r.duration) / r.duration);
        if (r.loopType == LoopType::Yoyo && std::fmod(pass, 2.0) == 1.0) t = 1.0f - t;
        eased = EaseProgress(r.ease, t);
    }
    Write(r, eased);
    Call(r.onUpdate);
    if (r.state != TweenRecord::State::Running) return;  // killed by its own callback
    if (done) {
        r.state = TweenRecord::State::Ended;
        if (Alive(r)) Call(r.onComplete);
    }
}

void TweenSystem::Begin(TweenRecord& r) {
    r.started = true;
    r.from = Read(r);
    if (r.motion == TweenRecord::Motion::Path && !r.polyline.points().empty()) {
        r.polyline.points().front() = ToVector3(r.from);
        r.polyline.Measure();
    }
}

void TweenSystem::Write(TweenRecord& r, float e) {
    Vector4 v;
    switch (r.motion) {
        case TweenRecord::Motion::Lerp:
            // The ends are written as given: from + (to - from) * 1 can miss `to` by a rounding step.
            v = e == 1.0f ? r.to : e == 0.0f ? r.from : r.from + (r.to - r.from) * e;
            break;
        case TweenRecord::Motion::Offsets: {
            const Vector3 offset = r.polyline.AtPointIndex(e);
            v = e == 1.0f || e == 0.0f ? r.from : r.from + ToVector4(offset);
            break;
        }
        case TweenRecord::Motion::Path: v = ToVector4(r.polyline.AtLength(e)); break;
    }
    Store(r, v);
}

void TweenSystem::Fail(TweenRecord& r, const char* what) {
    r.state = TweenRecord::State::Ended;
    Debug::LogError(std::string("A tween ended on an error in its callback or accessor: ") + what);
}

// --- Kill ----------------------------------------------------------------------------------------

void TweenSystem::End(TweenRecord& r, bool complete) {
    if (r.state != TweenRecord::State::Running) return;
    if (!complete || !Alive(r)) {
        r.state = TweenRecord::State::Ended;
        return;
    }
    try {
        if (!r.started) Begin(r);
        r.delayLeft = 0;
        Write(r, FinalProgress(r));
        r.state = TweenRecord::State::Ended;  // before the callbacks: a kill from inside does nothing
        Call(r.onUpdate);
        if (Alive(r)) Call(r.onComplete);
    } catch (const std::exception& e) {
        Fail(r, e.what());
    } catch (...) {
        Fail(r, "unknown error");
    }
}

int TweenSystem::Kill(const void* key, bool complete) {
    if (!key) return 0;
    int killed = 0;
    const std::size_t count = running_.size();  // not those made by completion callbacks
    for (std::size_t i = 0; i < count; ++i) {
        TweenRecord& r = *records_[running_[i]];
        if (r.state != TweenRecord::State::Running || r.key != key) continue;
        if (Alive(r)) ++killed;
        End(r, complete);
    }
    return killed;
}

int TweenSystem::KillAll(bool complete) {
    int killed = 0;
    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenRecord& r = *records_[running_[i]];
        if (r.state != TweenRecord::State::Running) continue;
        if (Alive(r)) ++killed;
        End(r, complete);
    }
    return killed;
}

bool TweenSystem::IsTweening(const void* key) const {
    if (!key) return false;
    for (std::uint32_t i : running_) {
        const TweenRecord& r = *records_[i];
        if (r.state == TweenRecord::State::Running && r.key == key && Alive(r)) return true;
    }
    return false;
}

int TweenSystem::runningCount() const {
    int n = 0;
    for (std::uint32_t i : running_)
        if (records_[i]->state == TweenRecord::State::Running && Alive(*records_[i])) ++n;
    return n;
}

}  // namespace engine
