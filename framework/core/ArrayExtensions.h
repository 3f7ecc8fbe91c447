/*
 * Searches, maps and filters contiguous sequences while leaving the source untouched. Each vector
 * overload wraps its argument in a span and forwards to the span version, because T cannot be
 * deduced from a vector through a span parameter.
 */
#pragma once
// Operations on arrays (any contiguous sequence); results are new arrays.
#include <functional>
#include <span>
#include <type_traits>
#include <vector>

#include "framework/core/ListExtensions.h"

namespace VeyraEngine::Extensions {

class ArrayExtensions {
public:
    // The first element the predicate holds for, or T's default value (0, empty, none).
    template <class T>
    static T First(std::span<const T> array, const std::type_identity_t<Predicate<T>>& predicate) {
        for (const T& element : array) {
            if (predicate(element)) return element;
        }
        // Also reached for an empty array. The result alone does not tell a miss from a match:
        // looking for a value below 1 gives 0 for both {3, 0} and {3}.
        return T{};
    }
    template <class T>
    static T First(const std::vector<T>& array, const std::type_identity_t<Predicate<T>>& predicate) {
        return First(std::span<const T>(array), predicate);
    }

    template <class T, class Selector>
    static auto Select(std::span<const T> array, Selector&& selector) {
        // Decaying the selector's result type makes the vector own its values: a selector
        // returning const std::string& still gives a vector of std::string.
        std::vector<std::decay_t<std::invoke_result_t<Selector&, const T&>>> selected;
        selected.reserve(array.size());
        for (const T& element : array) selected.push_back(selector(element));
        return selected;
    }
    template <class T, class Selector>
    static auto Select(const std::vector<T>& array, Selector&& selector) {
        return Select(std::span<const T>(array), std::forward<Selector>(selector));
    }

    template <class T>
    static std::vector<T> Where(std::span<const T> array, const std::type_identity_t<Predicate<T>>& predicate) {
        return detail::Filter(array.data(), array.data() + array.size(), predicate);
    }
    template <class T>
    static std::vector<T> Where(const std::vector<T>& array, const std::type_identity_t<Predicate<T>>& predicate) {
        return Where(std::span<const T>(array), predicate);
    }
};

}  // namespace VeyraEngine::Extensions
