#pragma once
// dynamic_cast<T*> for components, answered once per most derived type and then read from a
// table: the frame asks "is this a T?" of the same few types thousands of times (GetComponent,
// the UI's walk), and a failing dynamic_cast compares type names all the way up the hierarchy.
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

namespace detail {
template <class T>
bool IsA(const Component& c) {
    static std::vector<std::int8_t> known;  // by exact type: -1 not asked yet, 0 no, 1 yes
    const std::uint32_t id = c.exactType();
    if (id >= known.size()) known.resize(id + 1, -1);
    if (known[id] < 0) known[id] = dynamic_cast<const T*>(&c) != nullptr ? 1 : 0;
    return known[id] == 1;
}

template <class T, class From>
T* Downcast(From* c) {
    // Components derive from Component once and not virtually; interfaces need the real cast.
    if constexpr (std::is_base_of_v<Component, std::remove_cv_t<T>>) return static_cast<T*>(c);
    else return dynamic_cast<T*>(c);
}
}  // namespace detail

template <class T>
T* ComponentAs(Component* c) {
    return c && detail::IsA<std::remove_cv_t<T>>(*c) ? detail::Downcast<T>(c) : nullptr;
}
template <class T>
const T* ComponentAs(const Component* c) {
    return c && detail::IsA<std::remove_cv_t<T>>(*c) ? detail::Downcast<const T>(c) : nullptr;
}

}  // namespace engine
