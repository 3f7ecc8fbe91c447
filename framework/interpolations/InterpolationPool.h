#pragma once
// Reusable interpolations of one value type: handed out most recently returned first, grown by
// one when empty, never shrunk but by Clear.
#include <memory>
#include <vector>

#include "framework/interpolations/IInterpolationPool.h"
#include "framework/interpolations/Interpolation.h"

namespace VeyraEngine::Interpolations {

template <class T>
class InterpolationPool final : public IInterpolationPool {
public:
    using Setter = typename Interpolation<T>::Setter;

    explicit InterpolationPool(int initialCapacity) {
        for (int i = 0; i < initialCapacity; ++i) Add(std::make_shared<Interpolation<T>>(T{}, T{}, 0.0f, nullptr));
    }

    // The top of the stack, reset to these values (not started). An object whose setter or
    // callback is still running (it ended its own run from there) stays until that returns.
    std::shared_ptr<Interpolation<T>> Pop(T starts, T ends, float duration, Setter setter) {
        std::shared_ptr<Interpolation<T>> top = Take();
        top->Reset(std::move(starts), std::move(ends), duration, std::move(setter));
        return top;
    }
    // The same, writing straight into `*target`.
    std::shared_ptr<Interpolation<T>> Pop(T* target, T starts, T ends, float duration) {
        std::shared_ptr<Interpolation<T>> top = Take();
        top->Reset(target, std::move(starts), std::move(ends), duration);
        return top;
    }

    // Ignored when the object is already on the stack (a second push would hand it out twice).
    void Push(InterpolationBase& interpolation) override {
        if (interpolation.mIsPooled || interpolation.valueType() != typeid(T)) return;
        auto shared = interpolation.weak_from_this().lock();
        if (!shared) return;
        interpolation.mIsPooled = true;
        availables.push_back(std::static_pointer_cast<Interpolation<T>>(std::move(shared)));
    }

    void Clear() override {
        for (const auto& available : availables) available->mIsPooled = false;
        availables.clear();
        all.clear();
    }

    std::size_t availableCount() const { return availables.size(); }
    std::size_t createdCount() const { return all.size(); }

private:
    // The top object that is not busy, off the stack; a new one when there is none.
    std::shared_ptr<Interpolation<T>> Take() {
        auto at = availables.end();
        while (at != availables.begin() && (*(at - 1))->IsBusy()) --at;
        if (at == availables.begin()) {
            Add(std::make_shared<Interpolation<T>>(T{}, T{}, 0.0f, nullptr));
            at = availables.end();
        }
        std::shared_ptr<Interpolation<T>> top = std::move(*(at - 1));
        availables.erase(at - 1);
        top->mIsPooled = false;
        return top;
    }
    void Add(std::shared_ptr<Interpolation<T>> created) {
        created->mIsPooled = true;
        all.push_back(created);
        availables.push_back(std::move(created));
    }

    std::vector<std::shared_ptr<Interpolation<T>>> availables;  // a stack: the back is the top
    std::vector<std::shared_ptr<Interpolation<T>>> all;         // in creation order
};

}  // namespace VeyraEngine::Interpolations
