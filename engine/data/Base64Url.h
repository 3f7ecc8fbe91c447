#pragma once
// Base64 with the URL's alphabet ('-' and '_') and no padding: bytes that
// travel in a link.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string ToBase64Url(std::string_view bytes);
// nullopt on a character outside the alphabet or a length no encoding has; '='
// padding is accepted.
std::optional<std::string> FromBase64Url(std::string_view text);

}  // namespace engine
