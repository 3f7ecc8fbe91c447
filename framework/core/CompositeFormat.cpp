#include "framework/core/CompositeFormat.h"

#include <algorithm>
#include <cctype>

namespace VeyraEngine::Utils {

namespace {

// The first '}' at or after `from`, remembered between calls: placeholders are parsed left to
// right, so a text of many unclosed "{0:" stays linear instead of rescanning its rest each time.
struct CloseFinder {
    std::string_view format;
    std::size_t found = 0;
    bool searched = false;
    std::size_t At(std::size_t from) {
        if (!searched || (found != std::string_view::npos && found < from)) found = format.find('}', from);
        searched = true;
        return found;
    }
};

// Parses "{index[,alignment][:format]}" starting at `open`; returns the index and sets `close`,
// or -1 when the placeholder is malformed.
long ParsePlaceholder(std::string_view format, std::size_t open, std::size_t& close, CloseFinder& closes) {
    std::size_t i = open + 1;
    long index = 0;
    const std::size_t digitsStart = i;
    while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]))) {
        index = index * 10 + (format[i] - '0');
        if (index > 1'000'000) return -1;
        ++i;
    }
    if (i == digitsStart) return -1;
    while (i < format.size() && format[i] == ' ') ++i;
    if (i < format.size() && format[i] == ',') {
        ++i;
        while (i < format.size() && format[i] == ' ') ++i;
        if (i < format.size() && format[i] == '-') ++i;
        const std::size_t alignStart = i;
        while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]))) ++i;
        if (i == alignStart) return -1;
        while (i < format.size() && format[i] == ' ') ++i;
    }
    if (i < format.size() && format[i] == ':') i = std::min(closes.At(i), format.size());
    if (i >= format.size() || format[i] != '}') return -1;
    close = i;
    return index;
}

// The bad placeholder as written: up to its closing brace, a few characters at most.
std::string Excerpt(std::string_view format, std::size_t open) {
    constexpr std::size_t kMost = 24;
    const std::size_t close = format.find('}', open + 1);
    const std::size_t end = close == std::string_view::npos ? format.size() : close + 1;
    return std::string(format.substr(open, std::min(end - open, kMost)));
}

}  // namespace

std::string CompositeFormat(std::string_view format, std::span<const std::string> args, std::string* fault) {
    if (fault) fault->clear();
    const auto unsaid = [fault] { return fault && fault->empty(); };
    std::string out;
    out.reserve(format.size());
    CloseFinder closes{format};
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            std::size_t close = 0;
            const long index = ParsePlaceholder(format, i, close, closes);
            if (index >= 0 && static_cast<std::size_t>(index) < args.size()) {
                out += args[static_cast<std::size_t>(index)];
                i = close;
                continue;
            }
            if (unsaid() && index >= 0)
                *fault = "\"" + std::string(format.substr(i, close - i + 1)) + "\" has no argument (" +
                         std::to_string(args.size()) + " given)";
            else if (unsaid()) *fault = "\"" + Excerpt(format, i) + "\" is not a placeholder";
        } else if (c == '}' && unsaid()) {
            *fault = "a lone \"}\"";
        }
        out += c;
    }
    return out;
}

}  // namespace VeyraEngine::Utils
