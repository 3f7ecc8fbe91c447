#pragma once
// General-purpose helpers: int to bool, predicate negation and a lazy distinct-by-key sequence.
#include <functional>
#include <iterator>
#include <memory>
#include <type_traits>
#include <unordered_set>
#include <utility>

namespace VeyraEngine::Extensions {

template <class T>
using Predicate = std::function<bool(const T&)>;

// The elements of a source whose key has not been seen before, in source order. Lazy: each
// enumeration walks the source again with a fresh set of seen keys. `Source` is a container held by
// value or a std::reference_wrapper to one.
template <class Source, class KeySelector>
class DistinctBySequence {
    using Container = std::unwrap_reference_t<Source>;
    using Inner = decltype(std::cbegin(std::declval<const Container&>()));
    using Element = decltype(*std::declval<Inner>());
    using Key = std::decay_t<std::invoke_result_t<const KeySelector&, Element>>;

public:
    DistinctBySequence(Source source, KeySelector keySelector)
        : mSource(std::move(source)), mKeySelector(std::move(keySelector)) {}

    class iterator {
    public:
        using value_type = typename std::iterator_traits<Inner>::value_type;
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
        explicit iterator(const DistinctBySequence& owner)
            : mAt(std::cbegin(owner.container())),
              mEnd(std::cend(owner.container())),
              mKeySelector(&owner.mKeySelector),
              mSeen(std::make_shared<std::unordered_set<Key>>()) {
            SkipSeen();
        }
        // Stops at the next element whose key is new, and remembers the key.
        void SkipSeen() {
            for (; mAt != mEnd; ++mAt) {
                if (mSeen->insert(std::invoke(*mKeySelector, *mAt)).second) return;
            }
        }
        Inner mAt{};
        Inner mEnd{};
        const KeySelector* mKeySelector = nullptr;
        std::shared_ptr<std::unordered_set<Key>> mSeen;  // shared by copies of one enumeration
    };

    iterator begin() const { return iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    const Container& container() const { return mSource; }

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
    template <class Source, class KeySelector>
    static auto DistinctBy(Source&& source, KeySelector keySelector) {
        if constexpr (std::is_lvalue_reference_v<Source>) {
            using Held = std::reference_wrapper<const std::remove_reference_t<Source>>;
            return DistinctBySequence<Held, KeySelector>(Held(source), std::move(keySelector));
        } else {
            return DistinctBySequence<Source, KeySelector>(std::move(source), std::move(keySelector));
        }
    }
};

}  // namespace VeyraEngine::Extensions
