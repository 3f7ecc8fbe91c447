/*
 * Applies chained settings to a pooled tween through its handle. Each call looks the record up
 * again by index and generation, so a default-made or outdated handle changes nothing. Delay, link
 * and update callback sit in the extras with a flag in the record, and both are set together.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/tween/TweenSystem.h"

namespace engine {

TweenRecord* Tween::record() const { return system_ ? system_->Find(index_, generation_) : nullptr; }

Tween& Tween::SetEase(Ease ease) {
    if (TweenRecord* r = record()) r->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenRecord* r = record(); r && !r->started) {
        // NaN, infinity and negatives become 0, which also clears an earlier delay.
        const double delay = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
        system_->extras(index_).delayLeft = delay;
        r->delayed = delay > 0;
    }
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (TweenRecord* r = record()) {
        r->loops = count < 0 ? -1 : count == 0 ? 1 : count;
        r->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool realTime) {
    if (TweenRecord* r = record()) r->realTime = realTime;
    return *this;
}

Tween& Tween::SetTarget(TweenTarget target) {
    if (TweenRecord* r = record()) {
        TweenExtras& x = system_->extras(index_);
        x.key = target.key;
        // An empty link alone could mean no object was given or that it is gone; the flag tells
        // these apart.
        r->linked = target.object != nullptr;
        x.link = Ref<const Object>(target.object);
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (TweenRecord* r = record()) {
        // Tested before the move below, which leaves callback unspecified.
        r->hasUpdate = static_cast<bool>(callback);
        system_->extras(index_).onUpdate = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (record()) system_->extras(index_).onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (record()) system_->End(index_, complete);
}

bool Tween::IsActive() const { return record() && system_->Alive(index_); }

}  // namespace engine
