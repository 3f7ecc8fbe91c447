#pragma once
// General-purpose helpers: int to bool, predicate negation and a lazy distinct-by-key sequence.
#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <type_traits>
#include <unordered_set>
#include <utility>

namespace VeyraEngine::Extensions {

template <class T>
using Predicate = std::function<bool(const T&)>;

// The elements of a source whose key has not been seen before, in source order. Lazy: each
// enumeration walks the source again with a fresh set of seen keys.
template <std::ranges::input_range Source, class KeySelector>
class DistinctBySequence {
    using Element = std::ranges::range_reference_t<const Source>;
    using Key = std::decay_t<std::invoke_result_t<const KeySelector&, Element>>;

public:
    DistinctBySequence(Source source, KeySelector keySelector)
        : mSource(std::move(source)), mKeySelector(std::move(keySelector)) {}

    class iterator {
    public:
        using value_type = std::ranges::range_value_t<const Source>;
        using difference_type = std::ptrdiff_t;
        using iterator_concept = std::input_iterator_tag;

        iterator() = default;
        Element operator*() const { return *mAt; }
        iterator& operator++() {
            ++mAt;
            SkipSeen();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return mAt == mEnd; }

    private:
        friend class DistinctBySequence;
        using Inner = std::ranges::iterator_t<const Source>;
        iterator(const DistinctBySequence& owner)
            : mAt(std::ranges::begin(owner.mSource)), mEnd(std::ranges::end(owner.mSource)),
              mKeySelector(&owner.mKeySelector), mSeen(std::make_shared<std::unordered_set<Key>>()) {
            SkipSeen();
        }
        // Stops at the next element whose key is new, and remembers the key.
        void SkipSeen() {
            for (; mAt != mEnd; ++mAt) {
                if (mSeen->insert(std::invoke(*mKeySelector, *mAt)).second) return;
            }
        }
        Inner mAt{};
        std::ranges::sentinel_t<const Source> mEnd{};
        const KeySelector* mKeySelector = nullptr;
        std::shared_ptr<std::unordered_set<Key>> mSeen;  // shared by copies of one enumeration
    };

    iterator begin() const { return iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    Source mSource;
    KeySelector mKeySelector;
};

class Extensions {
public:
    static bool ToBool(int n) { return n != 0; }

    template <class T>
    static Predicate<T> Not(Predicate<T> predicate) {
        return [predicate = std::move(predicate)](const T& value) { return !predicate(value); };
    }

    // A container passed as a temporary is kept inside the sequence; a named one is referenced.
    template <std::ranges::viewable_range Source, class KeySelector>
    static auto DistinctBy(Source&& source, KeySelector keySelector) {
        using View = std::views::all_t<Source>;
        return DistinctBySequence<View, KeySelector>(std::views::all(std::forward<Source>(source)),
                                                     std::move(keySelector));
    }
};

}  // namespace VeyraEngine::Extensions
