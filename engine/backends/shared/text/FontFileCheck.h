#pragma once
// A font file's size and table directory checked before the font library opens it: a file that
// claims tables past its end, or one far bigger than any font, is refused with the reason.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

inline constexpr std::uintmax_t kMaxFontFileBytes = 64u << 20;  // the CJK collections are about 20 MB

// Why the face `face` of the file is not opened, or nothing when it may be (also when the file
// is not there, or is no TrueType or OpenType file: the font library says so itself).
std::optional<std::string> FontFileRefusal(const std::string& path, int face);

}  // namespace engine
