/*
 * Keeps every tween as a record and an extras entry under one shared index and steps them once per
 * frame. An index goes from Free to Running in Make, to Ended in Finish, and back to Free when
 * Compact hands it to Release. Tweens walks running_ and sends each tween either through a short
 * path for plain floats or through Advance, which checks the guards, uses up the delay, reads the
 * start value, writes the eased value and runs the callbacks. Kills take the End route instead,
 * but share Begin, Write and Finish with Advance. Ended indices stay in running_ until the phase
 * closes, so callbacks can make and kill tweens while the loops run.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Assert.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Summing frame deltas drifts by far less than this; without it a 0.3 s tween at 60 frames per
// second could end one frame late.
constexpr double kTimeEpsilon = 1e-6;

// Floats, vectors and colours all travel as a Vector4, with the unused lanes at zero; a float sits
// in x.
Vector4 ToVector4(float v) { return {v, 0, 0, 0}; }
Vector4 ToVector4(Vector3 v) { return {v.x, v.y, v.z, 0}; }
Vector4 ToVector4(Color c) { return {c.r, c.g, c.b, c.a}; }
Vector3 ToVector3(Vector4 v) { return {v.x, v.y, v.z}; }

template <class T>
T FromVector4(Vector4 v);
template <>
Vector3 FromVector4<Vector3>(Vector4 v) {
    return ToVector3(v);
}
template <>
Color FromVector4<Color>(Vector4 v) {
    return {v.x, v.y, v.z, v.w};
}

// The value the target has now, used as the start of the tween. A tween without a property, or
// with an empty getter, starts from zeros.
Vector4 Read(const TweenRecord& r, const TweenExtras& x) {
    switch (r.property) {
        case TweenRecord::Property::Position:
            return ToVector4(x.transform->position());
        case TweenRecord::Property::LocalPosition:
            return ToVector4(x.transform->localPosition());
        case TweenRecord::Property::LocalScale:
            return ToVector4(x.transform->localScale());
        case TweenRecord::Property::Custom:
            if (r.out) return ToVector4(*r.out);
            return std::visit(
                [](const auto& get) -> Vector4 {
                    // std::monostate cannot be called, so this branch must drop out at compile
                    // time for the visit to build.
                    if constexpr (!std::is_same_v<std::decay_t<decltype(get)>, std::monostate>) {
                        if (get) return ToVector4(get());
                    }
                    return {};
                },
                x.getter);
        case TweenRecord::Property::None:
            break;
    }
    return {};
}

// The float overload below wins over this template for float setters, which matters because
// FromVector4 has no float version.
template <class T>
void CallSetter(const std::function<void(T)>& set, Vector4 v) {
    if (set) set(FromVector4<T>(v));
}
void CallSetter(const std::function<void(float)>& set, Vector4 v) {
    if (set) set(v.x);
}
void CallSetter(std::monostate, Vector4) {}

// Through the transform or the extras' setter.
void Store(const TweenRecord& r, const TweenExtras& x, Vector4 v) {
    switch (r.property) {
        case TweenRecord::Property::Position:
            x.transform->position(ToVector3(v));
            break;
        case TweenRecord::Property::LocalPosition:
            x.transform->localPosition(ToVector3(v));
            break;
        case TweenRecord::Property::LocalScale:
            x.transform->localScale(ToVector3(v));
            break;
        case TweenRecord::Property::Custom:
            std::visit([v](const auto& set) { CallSetter(set, v); }, x.setter);
            break;
        case TweenRecord::Property::None:
            break;
    }
}

// The eased progress a tween ends on: the end value, or the start after an even yo-yo.
float FinalProgress(const TweenRecord& r) {
    // With 2 yo-yo loops, (2 - 1) % 2 is 1 and the tween rests on its start; with 3 it is 0 and
    // the tween rests on its end. Endless tweens (loops of 0 or less) count as resting on the end,
    // which is where a completing kill puts them.
    if (r.loopType == LoopType::Yoyo && r.loops > 0 && (r.loops - 1) % 2 == 1) return 0.0f;
    return 1.0f;
}

// A tween under way that is a float with nothing to check or call but its setter: no delay, no
// guard or link, no update callback, made before this frame.
bool IsPlainFloat(const TweenRecord& r) {
    // Each flag here stands for a step of Advance that the short path in Tweens leaves out, so a
    // new step in Advance needs a matching condition here.
    return r.scalar && r.started && !r.fresh && !r.delayed && !r.guarded && !r.linked && !r.hasUpdate;
}

// The time since the first pass began.
double Elapsed(const TweenRecord& r) { return static_cast<double>(r.pass) * r.duration + r.passTime; }

// A tween without length is done at once, even if its loops are endless; any other endless tween
// is never done. Three loops of 0.5 s are done once 1.5 s have passed, give or take the epsilon.
bool IsDone(const TweenRecord& r) {
    return r.duration <= 0 || (r.loops > 0 && Elapsed(r) >= double(r.duration) * r.loops - kTimeEpsilon);
}

// Moves the pass time on by `dt`; a pass that is over turns into the next (only then a division).
void AddTime(TweenRecord& r, double dt) {
    // Example: duration 0.5, passTime 0.4 and dt 1.2 give 1.6, so floor(1.6 * 2) = 3 passes are
    // taken off, leaving passTime 0.1 and pass up by 3.
    r.passTime += dt;
    if (r.passTime < r.duration || r.duration <= 0) return;
    // NaN gets here too, since it fails the `<` test above.
    if (!std::isfinite(r.passTime)) {  // a broken clock: start the pass over rather than guess
        r.passTime = 0;
        return;
    }
    const double passes = std::floor(r.passTime * r.inverseDuration);
    r.passTime -= passes * r.duration;
    if (r.passTime >= r.duration) {  // the reciprocal rounded low
        r.passTime -= r.duration;
        r.pass += 1;
    } else if (r.passTime < 0) {  // or high
        r.passTime += r.duration;
        // Passes is at least 1 in this case, so the addition below makes up for a count that dips
        // under zero here.
        r.pass -= 1;
    }
    r.pass += static_cast<std::uint64_t>(passes);
}

// The eased progress of the current pass, before the end.
float PassProgress(const TweenRecord& r) {
    // The way back mirrors the time and not the eased value, so it retraces the same curve: a
    // quarter into an odd yo-yo pass, the ease is asked for 0.75.
    float t = static_cast<float>(r.passTime * r.inverseDuration);
    if (r.loopType == LoopType::Yoyo && (r.pass & 1) == 1) t = 1.0f - t;
    return EaseProgress(r.ease, t);
}

void SetFloat(const TweenRecord& r, const TweenExtras& x, float v) {
    if (r.out) *r.out = v;
    else Store(r, x, ToVector4(v));
}

// The ends are written as given: from + (to - from) * 1 can miss `to` by a rounding step.
float FloatAt(const TweenRecord& r, float e) {
    return e == 1.0f ? r.to : e == 0.0f ? r.from : r.from + (r.to - r.from) * e;
}

// Calls a callback slot; the callback may replace its own slot while it runs.
void Call(std::function<void()>& slot) {
    // The function moves to a local first, so a callback that assigns its own slot does not
    // destroy the code it is running in. The slot is then set to null because a moved-from
    // std::function may hold anything, and it is filled again only if the callback left it empty.
    // A callback that throws is not put back.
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
    // Both arrays grow together, which keeps one index valid for the record and its extras.
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(records_.size());
        records_.emplace_back();
        extras_.emplace_back();
    }
    TweenRecord& r = records_[index];
    TweenExtras& x = extras_[index];
    WIBBLO_ASSERT(r.state == TweenRecord::State::Free, "a tween record reused while it is still in use");
    // Accessors, callbacks and the link are not set here: Release has already emptied them.
    r.state = TweenRecord::State::Running;
    r.property = TweenRecord::Property::None;
    r.motion = TweenRecord::Motion::Lerp;
    r.ease = Ease::OutQuad;
    r.loopType = LoopType::Restart;
    r.scalar = false;
    r.realTime = false;
    r.started = false;
    r.hasUpdate = false;
    r.loops = 1;
    // A negative, NaN or infinite length becomes 0, which makes the tween finish on its first
    // update after any delay.
    r.duration = std::isfinite(duration) && duration > 0 ? duration : 0.0f;
    r.delayed = false;
    x.delayLeft = 0;
    r.passTime = 0;
    r.pass = 0;
    r.inverseDuration = r.duration > 0 ? 1.0 / r.duration : 0.0;
    r.out = nullptr;
    r.fresh = true;
    x.madeInFrame = frame;
    x.key = target.key;
    // The flag remembers that there was an object to guard, so that Alive can tell an empty
    // reference that was never set from one whose object is gone.
    r.guarded = target.object != nullptr;
    x.guard = Ref<const Object>(target.object);
    r.linked = false;
    x.transform = nullptr;
    r.from = r.to = 0;
    x.from = x.to = {};
    x.polyline.Clear();
    running_.push_back(index);
    return {Tween(this, index, x.generation), r, x};
}

// Gives null for a handle whose tween has ended, even before its record is released. Once the
// record is reused, the generation no longer matches, so an old handle cannot reach the new tween.
TweenRecord* TweenSystem::Find(std::uint32_t index, std::uint32_t generation) {
    WIBBLO_ASSERT(index < records_.size(), "a tween handle names a record this system never made");
    if (index >= records_.size()) return nullptr;
    TweenRecord* r = &records_[index];
    return extras_[index].generation == generation && r->state == TweenRecord::State::Running ? r : nullptr;
}

// False once a guard or link object is gone. It only reports this: the record stays Running until
// Advance or End finishes it.
bool TweenSystem::Alive(std::uint32_t i) const {
    WIBBLO_ASSERT(i < records_.size(), "a tween record index out of range");
    const TweenRecord& r = records_[i];
    if (!r.guarded && !r.linked) return true;  // the extras stay untouched
    return (!r.guarded || extras_[i].guard) && (!r.linked || extras_[i].link);
}

void TweenSystem::Release(std::uint32_t index) {
    TweenRecord& r = records_[index];
    TweenExtras& x = extras_[index];
    WIBBLO_ASSERT(r.state == TweenRecord::State::Ended, "a tween record released that has not ended");
    // From here on, handles to the old tween no longer match.
    ++x.generation;
    r.state = TweenRecord::State::Free;
    r.hasUpdate = false;
    // Captured state may have destructors that reach the tween API: let them run last.
    auto vectorSetter = std::move(x.setter);
    auto getter = std::move(x.getter);
    auto onUpdate = std::move(x.onUpdate);
    auto onComplete = std::move(x.onComplete);
    r.out = nullptr;
    // A moved-from variant keeps its alternative, so it has to be set back to monostate for the
    // next user of the record.
    x.setter = std::monostate{};
    x.getter = std::monostate{};
    x.onUpdate = nullptr;
    x.onComplete = nullptr;
    x.guard.reset();
    x.link.reset();
    // The locals above are destroyed after this line, when the record is fully reset; a destructor
    // that makes a tween may already get this index.
    free_.push_back(index);
}

// Only marks the record. The index stays in running_ and the extras stay filled, so loops over
// running_ keep their positions and a completion callback can still be called from its slot.
void TweenSystem::Finish(std::uint32_t i) {
    WIBBLO_ASSERT(records_[i].state == TweenRecord::State::Running, "a tween ended twice");
    records_[i].state = TweenRecord::State::Ended;
    ++endedSinceCompact_;
}

void TweenSystem::Compact() {
    if (endedSinceCompact_ == 0) return;
    // Reset before the releases, so tweens ended by a destructor during them are counted for the
    // next Compact.
    endedSinceCompact_ = 0;
    ended_.clear();
    std::erase_if(running_, [this](std::uint32_t i) {
        if (records_[i].state == TweenRecord::State::Running) return false;
        ended_.push_back(i);
        return true;
    });
    // Releasing waits until erase_if is through, because captured destructors may make tweens and
    // so append to running_.
    for (std::uint32_t i : ended_) Release(i);
}

// --- The phase -----------------------------------------------------------------------------------

void TweenSystem::Tweens(World& world) {
    const Clock& clock = world.clock();
    const std::size_t count = running_.size();  // tweens made from here on wait for the next frame
    // Goes by position and not by iterator, since a callback that makes a tween can reallocate
    // running_.
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint32_t i = running_[k];
        TweenRecord& r = records_[i];
        if (r.state != TweenRecord::State::Running) continue;
        try {
            if (IsPlainFloat(r)) {
                const double dt = r.realTime ? clock.unscaledDeltaTime : clock.deltaTime;
                if (dt > 0) {
                    // Kept so that the step can be undone: if it turns out to finish the tween,
                    // Advance adds the same dt again from the old time.
                    const double passTime = r.passTime;
                    const std::uint64_t pass = r.pass;
                    AddTime(r, dt);
                    if (!IsDone(r)) {
                        SetFloat(r, extras_[i], FloatAt(r, PassProgress(r)));
                        continue;
                    }
                    r.passTime = passTime;  // the end is Advance's
                    r.pass = pass;
                }
            }
            Advance(i, r, DeltaOf(r, extras_[i], clock));
        } catch (const std::exception& e) {
            Fail(i, e.what());
        } catch (...) {
            Fail(i, "unknown error");
        }
    }
    Compact();
}

// A tween made in frame 10 gets 0 in that frame's phase and the full delta from frame 11 on. After
// that the fresh flag is off and madeInFrame is not looked at again.
double TweenSystem::DeltaOf(TweenRecord& r, const TweenExtras& x, const Clock& clock) {
    if (r.fresh) {
        if (x.madeInFrame == clock.frameCount) return 0.0;
        r.fresh = false;  // frames only count up
    }
    return r.realTime ? clock.unscaledDeltaTime : clock.deltaTime;
}

void TweenSystem::Advance(std::uint32_t i, TweenRecord& r, double dt) {
    // Records never move, so `r` stays good across the callbacks below.
    if (!Alive(i)) {
        Finish(i);
        return;
    }
    if (r.delayed) {
        double& delayLeft = extras_[i].delayLeft;
        delayLeft -= dt;
        if (delayLeft > kTimeEpsilon) return;
        // With 0.010 s of delay left and a 0.016 s frame, the first pass starts 0.006 s in.
        dt = std::max(0.0, -delayLeft);  // the rest of this frame already counts for the first pass
        delayLeft = 0;
        r.delayed = false;
    }
    // A first update goes on even with dt 0, so the start value is read, and written, before any
    // time passes.
    if (!r.started) Begin(i);
    else if (dt <= 0) return;  // time stands still: nothing changes, nothing to report
    AddTime(r, dt);

    const bool done = IsDone(r);
    Write(r, extras_[i], done ? FinalProgress(r) : PassProgress(r));
    if (r.hasUpdate) {
        Call(extras_[i].onUpdate);
        // IsPlainFloat and the next update go by this flag, so it has to follow whatever the
        // callback left in the slot.
        r.hasUpdate = static_cast<bool>(extras_[i].onUpdate);
    }
    if (r.state != TweenRecord::State::Running) return;  // killed by its own callback
    if (done) {
        // Finished before the completion callback, so a kill or IsTweening from inside it no
        // longer finds this tween. Alive is asked again because the setter or the update callback
        // may have destroyed the object.
        Finish(i);
        if (Alive(i)) Call(extras_[i].onComplete);
    }
}

void TweenSystem::Begin(std::uint32_t i) {
    TweenRecord& r = records_[i];
    // Set before the getter runs, so a getter that completes this very tween does not begin it a
    // second time.
    r.started = true;
    const Vector4 from = Read(r, extras_[i]);  // a getter may make tweens
    TweenRecord& again = records_[i];
    if (again.scalar) again.from = from.x;
    else extras_[i].from = from;
    Polyline& polyline = extras_[i].polyline;
    // The first point dates from when the path was made; the transform may have moved since,
    // during a delay for instance, so it is replaced and the path measured again.
    if (again.motion == TweenRecord::Motion::Path && !polyline.points().empty()) {
        polyline.points().front() = ToVector3(from);
        polyline.Measure();
    }
}

// Overshooting eases may hand in an `e` outside 0..1, and the linear blends then run past the
// ends. Exactly 0 and 1 give the stored ends without rounding.
void TweenSystem::Write(const TweenRecord& r, const TweenExtras& x, float e) {
    if (r.scalar) {
        SetFloat(r, x, FloatAt(r, e));
        return;
    }
    Vector4 v;
    switch (r.motion) {
        case TweenRecord::Motion::Lerp:
            v = e == 1.0f ? x.to : e == 0.0f ? x.from : x.from + (x.to - x.from) * e;
            break;
        case TweenRecord::Motion::Offsets: {
            const Vector3 offset = x.polyline.AtPointIndex(e);
            // Both ends are the start value itself, so a shake or punch leaves no residue
            // whichever end it stops on.
            v = e == 1.0f || e == 0.0f ? x.from : x.from + ToVector4(offset);
            break;
        }
        case TweenRecord::Motion::Path:
            v = ToVector4(x.polyline.AtLength(e));
            break;
    }
    Store(r, x, v);
}

void TweenSystem::Fail(std::uint32_t i, const char* what) {
    // A completion callback throws after its tween has ended.
    if (records_[i].state == TweenRecord::State::Running) Finish(i);
    Debug::LogError(std::string("A tween ended on an error in its callback or accessor: ") + what);
}

// --- Kill ----------------------------------------------------------------------------------------

void TweenSystem::End(std::uint32_t i, bool complete) {
    WIBBLO_ASSERT(i < records_.size(), "a tween record index out of range");
    if (records_[i].state != TweenRecord::State::Running) return;
    if (!complete || !Alive(i)) {
        Finish(i);
        return;
    }
    try {
        // A tween killed before its first update still needs its start value, since shakes and
        // even yo-yos end on it.
        if (!records_[i].started) Begin(i);
        records_[i].delayed = false;
        extras_[i].delayLeft = 0;
        Write(records_[i], extras_[i], FinalProgress(records_[i]));
        Finish(i);  // before the callbacks: a kill from inside does nothing
        Call(extras_[i].onUpdate);
        if (Alive(i)) Call(extras_[i].onComplete);
    } catch (const std::exception& e) {
        Fail(i, e.what());
    } catch (...) {
        Fail(i, "unknown error");
    }
}

int TweenSystem::Kill(const void* key, bool complete) {
    // Tweens made without a target have a null key, so a null here would otherwise match all of
    // them.
    if (!key) return 0;
    int killed = 0;
    const std::size_t count = running_.size();  // not those made by completion callbacks
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint32_t i = running_[k];
        if (records_[i].state != TweenRecord::State::Running || extras_[i].key != key) continue;
        // Tweens whose object is gone are not counted, but End still finishes them.
        if (Alive(i)) ++killed;
        End(i, complete);
    }
    return killed;
}

// Also reaches tweens without a key. Those made by callbacks during the loop lie past `count` and
// survive.
int TweenSystem::KillAll(bool complete) {
    int killed = 0;
    const std::size_t count = running_.size();
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint32_t i = running_[k];
        if (records_[i].state != TweenRecord::State::Running) continue;
        if (Alive(i)) ++killed;
        End(i, complete);
    }
    return killed;
}

bool TweenSystem::IsTweening(const void* key) const {
    if (!key) return false;
    // Ended tweens linger in running_ until the next Compact, hence the state test.
    for (std::uint32_t i : running_)
        if (records_[i].state == TweenRecord::State::Running && extras_[i].key == key && Alive(i)) return true;
    return false;
}

// Counts by walking the list, so the cost grows with the number of tweens.
int TweenSystem::runningCount() const {
    int n = 0;
    for (std::uint32_t i : running_)
        if (records_[i].state == TweenRecord::State::Running && Alive(i)) ++n;
    return n;
}

}  // namespace engine
