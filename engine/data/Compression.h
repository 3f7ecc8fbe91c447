#pragma once
// Whole-buffer zlib streams (the replays' payload). Inflate is bounded, so a
// crafted stream that would expand without end costs at most `maxBytes`.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A zlib stream of `bytes`, compressed as small as zlib makes it.
std::string Deflate(std::string_view bytes);
// The bytes of one whole zlib stream; nullopt when it is damaged, truncated,
// followed by more bytes, or would inflate past `maxBytes`.
std::optional<std::string> Inflate(std::string_view stream, std::size_t maxBytes);

}  // namespace engine
