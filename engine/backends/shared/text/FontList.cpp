/*
 * Turns the text of a font list into FontFile entries, keeping the order of the lines. Each line
 * is split at blanks: the first word becomes the path, and each further word is either a language
 * or a range of characters. One unreadable range drops its whole line, while the lines after it
 * are still read.
 */
#include "engine/backends/shared/text/FontList.h"

#include <charconv>
#include <optional>

#include "engine/core/Debug.h"

namespace engine {

namespace {
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr std::string_view kLanguageWord = "lang=";

std::optional<char32_t> CodePoint(std::string_view hex) {
    unsigned long value = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    // The whole word must be used up: "0x41" stops at the x and is refused, as is a value above
    // 10FFFF.
    if (error != std::errc() || end != hex.data() + hex.size() || hex.empty() || value > kLastCodePoint)
        return std::nullopt;
    return static_cast<char32_t>(value);
}

std::optional<CharRange> Range(std::string_view word) {
    const std::size_t dash = word.find('-');
    const auto first = CodePoint(word.substr(0, dash));
    // Without a dash the range is one character, so "e3f" gives e3f-e3f. In "e01-" the second part
    // is empty and the word is refused.
    const auto last = dash == std::string_view::npos ? first : CodePoint(word.substr(dash + 1));
    if (!first || !last || *last < *first) return std::nullopt;
    return CharRange{*first, *last};
}

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) break;
        const std::size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}
}  // namespace

std::vector<FontFile> ParseFontList(std::string_view text, const std::string& folder) {
    std::vector<FontFile> files;
    std::size_t at = 0;
    // After the last line `at` is one past the size, which ends the loop. A final newline leads to
    // one more, empty line, which is skipped.
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::vector<std::string_view> words = Words(text.substr(at, end - at));
        at = end + 1;
        if (words.empty()) continue;
        FontFile file{folder + "/" + std::string(words[0]), 0, {}};
        bool readable = true;
        for (std::size_t i = 1; i < words.size() && readable; ++i) {
            if (words[i].starts_with(kLanguageWord)) {
                file.language = std::string(words[i].substr(kLanguageWord.size()));
                continue;
            }
            const auto range = Range(words[i]);
            if (range) file.fetched.push_back(*range);
            readable = range.has_value();
        }
        if (!readable) {
            Debug::LogWarning("Font list: the characters of " + file.path + " cannot be read; it is left out");
            continue;
        }
        files.push_back(std::move(file));
    }
    return files;
}

}  // namespace engine
