// Composite format strings: the first line is the format, each further line an argument.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/core/CompositeFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto cut = text.find('\n');
    const std::string_view format = text.substr(0, cut);
    std::vector<std::string> args;
    for (std::string_view rest = cut == std::string_view::npos ? "" : text.substr(cut + 1); !rest.empty();) {
        const auto end = rest.find('\n');
        args.emplace_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? "" : rest.substr(end + 1);
    }
    const std::string out = VeyraEngine::Utils::CompositeFormat(format, args);
    // A text without braces is its own result.
    if (format.find_first_of("{}") == std::string_view::npos && out != format) std::abort();
    return 0;
}
