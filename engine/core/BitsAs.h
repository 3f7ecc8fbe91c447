#pragma once
// std::bit_cast for the trivially copyable values we compare or store by their bits: the web
// build's standard library has no std::bit_cast.
#include <cstring>

namespace engine {

template <class To, class From>
To BitsAs(const From& from) {
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

}  // namespace engine
