#pragma once
// Operations on lists (std::vector).
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/core/Extensions.h"

namespace VeyraEngine::Extensions {

namespace detail {
// Draws a uniform index in [from, to) from the engine's global generator.
int RandomIndex(int from, int to);

template <class T, class Predicate>
std::vector<T> Filter(const T* begin, const T* end, Predicate& predicate) {
    std::vector<T> kept;
    for (const T* at = begin; at != end; ++at) {
        if (predicate(*at)) kept.push_back(*at);
    }
    return kept;
}
}  // namespace detail

class ListExtensions {
public:
    // `action` on every element in order, then `callback` when given.
    template <class T>
    static void For(std::vector<T>& list, const std::type_identity_t<std::function<void(T&)>>& action,
                    const std::function<void()>& callback = {}) {
        for (T& element : list) action(element);
        if (callback) callback();
    }

    // In place: each index i in turn swaps with a uniform index from i to the end.
    template <class T>
    static std::vector<T>& Shuffle(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i) {
            using std::swap;
            swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(detail::RandomIndex(i, count))]);
        }
        return list;
    }

    template <class T>
    static bool TrueForAny(const std::vector<T>& list, const std::type_identity_t<Predicate<T>>& predicate) {
        for (const T& element : list) {
            if (predicate(element)) return true;
        }
        return false;
    }

    template <class T>
    static std::vector<T> Where(const std::vector<T>& list, const std::type_identity_t<Predicate<T>>& predicate) {
        return detail::Filter(list.data(), list.data() + list.size(), predicate);
    }
};

}  // namespace VeyraEngine::Extensions
