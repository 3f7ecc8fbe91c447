#pragma once
// One animation of one value of type T: from a start value to an end value over a duration,
// handing every eased value to the caller's setter, or writing it straight into a T the caller
// gave. The runner (Veyra) drives it; pools reuse it.
#include <functional>
#include <memory>
#include <utility>

#include "framework/interpolations/Easing.h"
#include "framework/interpolations/InterpolationBase.h"
#include "framework/interpolations/SupportedTypes.h"

namespace engine {
struct RectOffset;
}

namespace VeyraEngine::Interpolations {

template <class T>
class Interpolation final : public InterpolationBase {
public:
    using Setter = std::function<void(T)>;

    // The types the runner accepts (the same set for every T).
    static inline const TypeSet& SupportedTypes = SupportedInterpolationTypes();

    // Looked up once per type: a start does not hash type names.
    static bool IsSupportedType() {
        static const bool supported = SupportedTypes.contains(typeid(T));
        return supported;
    }

    Interpolation(T from, T to, float duration, Setter setter) : InterpolationBase(typeid(T), IsSupportedType()) {
        Reset(std::move(from), std::move(to), duration, std::move(setter));
    }
    // Writes every eased value into `*target`, which outlives the run.
    Interpolation(T* target, T from, T to, float duration) : InterpolationBase(typeid(T), IsSupportedType()) {
        Reset(target, std::move(from), std::move(to), duration);
    }

    // Ready again with these values; callbacks cleared, settings at their defaults, cached kept.
    Interpolation& Reset(T from, T to, float duration, Setter setter) {
        ResetSettings(duration);
        mStartValue = std::move(from);
        mEndValue = std::move(to);
        mSetter = std::move(setter);
        mTarget = nullptr;
        return *this;
    }
    // The same, writing straight into `*target` instead of calling a setter.
    Interpolation& Reset(T* target, T from, T to, float duration) {
        Reset(std::move(from), std::move(to), duration, nullptr);
        mTarget = target;
        return *this;
    }

    Interpolable& Reverse() override;

    void Interpolate(float time) override {
        if (!mIsPlaying || (!mTarget && !SetterHome())) return;
        // Easing has no rule for rectangle offsets: leave the caller's value alone.
        if constexpr (!std::is_same_v<T, engine::RectOffset>) {
            const engine::AnimationCurve* curve = mEaseType == EaseTypes::Custom ? mCustomEase.get() : nullptr;
            const T value = Easing::Ease<T>(mEaseType, StartValue(), EndValue(), time, curve, mRotationMode);
            if (mTarget) {
                *mTarget = value;
                return;
            }
            // The setter runs from here: it may end or restart the run that keeps it. Afterwards
            // it goes back to where the interpolation then keeps its setter.
            struct Lent {
                Interpolation& it;
                Setter setter;
                ~Lent() {
                    if (Setter& home = it.SetterHome(); !home) home = std::move(setter);
                }
            } lent{*this, std::move(SetterHome())};
            // Meanwhile the pool will not hand this object out again.
            const BusyScope busy(*this);
            lent.setter(value);
        }
    }

    const T& StartValue() const;
    const T& EndValue() const;

    std::unique_ptr<InterpolationLane> NewLane() const override;

private:
    template <class>
    friend class RunningInterpolations;
    // The setter: kept by the runner's record while a run is in the runner, here otherwise. So are
    // the two values (a reversing loop swaps them there every pass).
    Setter& SetterHome();

    T mStartValue{};
    T mEndValue{};
    Setter mSetter;
    T* mTarget = nullptr;  // written in place of calling a setter (the runner's record has a copy)
};

}  // namespace VeyraEngine::Interpolations

// The lane type's definition needs the class above.
#include "framework/interpolations/RunningInterpolations.h"
