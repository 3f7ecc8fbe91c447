#pragma once
// The components on the active scene objects of a world, by type, so that finding them costs what
// is found rather than what the scene holds.
//
// Every component sits in the list of its exact (most derived) type while its object is active in
// the hierarchy; the world keeps that up to date as components are added and destroyed and as
// objects are activated, deactivated or moved under another parent. A look-up for T walks the lists
// of the exact types that are T or derive from it. Which exact types those are is learnt from the
// components themselves: each exact type is checked against each type ever looked up once, the
// first time a component of it is listed after that look-up type appeared.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class ComponentIndex {
public:
    // Calls fn(T&) for every listed component that is a T, in no particular order. fn must not add,
    // destroy, activate or deactivate anything (gather first, then act).
    template <class T, class Fn>
    void ForEach(Fn&& fn) {
        const std::size_t q = QueryFor(QueryTypeId<T>(), &Matches<T>);
        // By index: a look-up of another type inside fn may grow the lists of look-ups.
        for (std::size_t e = 0; e < queries_[q].exactTypes.size(); ++e)
            for (Component* c : exact_[queries_[q].exactTypes[e]].members) fn(Cast<T>(*c));
    }
    // The first T in creation order (objects in the order they were made, then the order of their
    // components), or nullptr.
    template <class T>
    T* First() {
        T* first = nullptr;
        ForEach<T>([&first](T& c) {
            if (!first || Before(c, *first)) first = &c;
        });
        return first;
    }
    // Every T, in creation order.
    template <class T>
    std::vector<T*> All() {
        std::vector<T*> out;
        ForEach<T>([&out](T& c) { out.push_back(&c); });
        std::sort(out.begin(), out.end(), [](const T* a, const T* b) { return Before(*a, *b); });
        return out;
    }
    template <class T>
    std::size_t Count() {
        std::size_t n = 0;
        ForEach<T>([&n](T&) { ++n; });
        return n;
    }
    // True when `a` was made before `b` (by object, then by place on the object).
    static bool Before(const Component& a, const Component& b);
    template <class T, class = std::enable_if_t<!std::is_base_of_v<Component, T>>>
    static bool Before(const T& a, const T& b) {
        return Before(dynamic_cast<const Component&>(a), dynamic_cast<const Component&>(b));
    }

    // --- Used by the world ---------------------------------------------------------------------------
    // Lists or unlists `c` (no effect when it already is or is not listed).
    void Set(Component& c, bool listed);

private:
    struct ExactType {
        std::vector<Component*> members;
        std::size_t classified = 0;  // look-up types [0, classified) have been checked against it
    };
    using Matcher = bool (*)(const Component&);
    struct Query {
        Matcher matches;
        std::vector<std::uint32_t> exactTypes;
    };

    template <class T>
    static bool Matches(const Component& c) {
        return dynamic_cast<const T*>(&c) != nullptr;
    }
    template <class T>
    static T& Cast(Component& c) {
        if constexpr (std::is_base_of_v<Component, T>) return static_cast<T&>(c);
        else return dynamic_cast<T&>(c);
    }
    template <class T>
    static std::size_t QueryTypeId() {
        static const std::size_t id = NextQueryTypeId();
        return id;
    }
    static std::size_t NextQueryTypeId();

    // The index in queries_ of the look-up of a type, made on its first use.
    std::size_t QueryFor(std::size_t typeId, Matcher matches);
    void Classify(ExactType& type, std::uint32_t exactId, const Component& sample);

    std::vector<ExactType> exact_;       // by exact type id (see Component::exactType_)
    std::vector<Query> queries_;         // in the order this world first looked each type up
    std::vector<std::int32_t> queryOf_;  // QueryTypeId -> index in queries_, -1 before its first use
};

}  // namespace engine
