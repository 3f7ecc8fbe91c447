#include "engine/prefs/SettingsFile.h"

#include <cfloat>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/data/JsonText.h"

namespace engine {

using json = nlohmann::json;

namespace {

// The entry's value, or why it cannot be one. Whole floats are kept as ints of an int entry, as
// an older or hand-edited file may have them; nothing is rounded or cut to fit.
std::optional<std::string> ReadEntry(const json& entry, PrefValue& out) {
    if (!entry.is_object()) return "expected {\"type\": ..., \"value\": ...}";
    const auto type = entry.find("type");
    const auto value = entry.find("value");
    if (type == entry.end() || !type->is_string() || value == entry.end())
        return "expected {\"type\": ..., \"value\": ...}";
    const std::string& kind = type->get_ref<const std::string&>();
    if (kind == "string") {
        if (!value->is_string()) return "a string entry without a text value";
        out = value->get<std::string>();
        return std::nullopt;
    }
    if (kind != "int" && kind != "float") return "unknown type \"" + kind + "\"";
    if (!value->is_number()) return "a" + std::string(kind == "int" ? "n int" : " float") + " entry without a number";
    if (kind == "int") {
        if (value->is_number_integer()) {
            const bool fits = value->is_number_unsigned() ? value->get<std::uint64_t>() <= 2147483647u
                                                          : value->get<std::int64_t>() >= -2147483648LL &&
                                                                value->get<std::int64_t>() <= 2147483647LL;
            if (!fits) return "the int " + value->dump() + " is outside the 32-bit range";
            out = static_cast<int>(value->get<std::int64_t>());
            return std::nullopt;
        }
        const double d = value->get<double>();
        if (d != std::trunc(d) || d < -2147483648.0 || d > 2147483647.0)
            return "the int " + value->dump() + " is not a whole number in the 32-bit range";
        out = static_cast<int>(d);
        return std::nullopt;
    }
    const double d = value->get<double>();
    if (!std::isfinite(d) || std::fabs(d) > FLT_MAX)
        return "the float " + value->dump() + " is outside the float range";
    out = static_cast<float>(d);
    return std::nullopt;
}

// The length of the well-formed UTF-8 sequence at `at`, or 0 (overlong forms, surrogates and code
// points past U+10FFFF are not well formed).
std::size_t Utf8SequenceAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
    else return 0;
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char c = byte(at + i);
        if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xBF)) return 0;
    }
    return length;
}

// A noncharacter (never a real text's) that `text` does not hold; nullopt if it holds them all.
std::optional<std::string> UnusedMark(std::string_view text) {
    for (char32_t c = 0xFDD0; c <= 0xFDEF; ++c) {
        const std::string mark = {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                                  static_cast<char>(0x80 | (c & 0x3F))};
        if (text.find(mark) == std::string_view::npos) return mark;
    }
    return std::nullopt;
}

std::string MarkInvalidUtf8(std::string_view text, const std::string& mark) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = Utf8SequenceAt(text, i);
        if (n == 0) {
            out += mark;
            ++i;
        } else {
            out.append(text.substr(i, n));
            i += n;
        }
    }
    return out;
}

// A key as a log line shows it: each mark as "?".
std::string Unmarked(std::string key, const std::string& mark) {
    for (std::size_t at; (at = key.find(mark)) != std::string::npos;) key.replace(at, mark.size(), 1, '?');
    return key;
}

}  // namespace

SettingsText ReadSettingsText(std::string_view text) {
    SettingsText out;
    // A bad byte in one text must not cost every other entry: each invalid sequence becomes a
    // mark that the file cannot already hold, and the entry that holds a mark is the damaged one.
    const std::optional<std::string> mark = UnusedMark(text);
    std::string marked;
    if (mark) {
        marked = MarkInvalidUtf8(text, *mark);
        text = marked;
    }
    JsonEntries entries;
    if (auto error = ParseJsonEntries(text, entries)) {
        out.error = *error == "not an object of entries" ? *error : "not valid JSON (" + *error + ")";
        return out;
    }
    std::set<std::string, std::less<>> seen;
    for (auto& [key, entry] : entries) {
        PrefValue value;
        const bool again = !seen.insert(key).second;
        const std::string name = '"' + (mark ? Unmarked(key, *mark) : key) + '"';
        if (mark && (key.find(*mark) != std::string::npos ||
                     entry.dump(-1, ' ', false, json::error_handler_t::ignore).find(*mark) != std::string::npos))
            out.problems.push_back(name + ": a text that is not UTF-8");
        else if (again) out.problems.push_back(name + ": a second entry for the key (the first is kept)");
        else if (auto why = ReadEntry(entry, value)) out.problems.push_back(name + ": " + *why);
        else out.values.emplace(key, std::move(value));
    }
    return out;
}

std::string WriteSettingsText(const PrefValues& values, bool indented) {
    json doc = json::object();
    for (const auto& entry : values) {
        const PrefValue& value = entry.second;
        if (const int* i = std::get_if<int>(&value)) doc[entry.first] = {{"type", "int"}, {"value", *i}};
        else if (const float* f = std::get_if<float>(&value))
            doc[entry.first] = {{"type", "float"}, {"value", static_cast<double>(*f)}};
        else doc[entry.first] = {{"type", "string"}, {"value", std::get<std::string>(value)}};
    }
    // A text that is not UTF-8 cannot be written as JSON: its bad bytes become U+FFFD.
    return doc.dump(indented ? 2 : -1, ' ', false, json::error_handler_t::replace) + "\n";
}

}  // namespace engine
