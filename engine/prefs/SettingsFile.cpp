/*
 * Converts between the settings map and its JSON text. Reading fails at two levels: text that does
 * not parse or is not an object sets error and yields no values, while a bad entry adds a line to
 * problems and the rest still load. ReadEntry makes the strict check of one entry and assigns its
 * output only on success. Writing stores a type name beside each value, and reading relies on it
 * to choose the variant's type.
 */
#include "engine/prefs/SettingsFile.h"

#include <cfloat>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/data/JsonText.h"

namespace engine {

using json = nlohmann::json;

namespace {

// The entry's value, or why it cannot be one. Whole floats are kept as ints of an int entry, as
// an older or hand-edited file may have them; nothing is rounded or cut to fit.
std::optional<std::string> ReadEntry(const json& entry, PrefValue& out) {
    // A returned text is the reason for rejection; nullopt means that out was filled.
    if (!entry.is_object()) return "expected {\"type\": ..., \"value\": ...}";
    const auto type = entry.find("type");
    const auto value = entry.find("value");
    if (type == entry.end() || !type->is_string() || value == entry.end())
        return "expected {\"type\": ..., \"value\": ...}";
    // get_ref throws on a type mismatch, so the is_string test above has to come first.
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
            // Unsigned values are compared as unsigned: 18446744073709551615 read as int64_t would
            // turn into -1 and pass the range check.
            const bool fits = value->is_number_unsigned() ? value->get<std::uint64_t>() <= 2147483647u
                                                          : value->get<std::int64_t>() >= -2147483648LL &&
                                                                value->get<std::int64_t>() <= 2147483647LL;
            if (!fits) return "the int " + value->dump() + " is outside the 32-bit range";
            out = static_cast<int>(value->get<std::int64_t>());
            return std::nullopt;
        }
        const double d = value->get<double>();
        // 12.0 is accepted as 12, while 12.5 is rejected. The range is checked before the cast,
        // which would be undefined outside it.
        if (d != std::trunc(d) || d < -2147483648.0 || d > 2147483647.0)
            return "the int " + value->dump() + " is not a whole number in the 32-bit range";
        out = static_cast<int>(d);
        return std::nullopt;
    }
    const double d = value->get<double>();
    // Checked while still a double, so 1e39 is reported instead of being narrowed out of range.
    if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) return "the float " + value->dump() + " is outside the float range";
    out = static_cast<float>(d);
    return std::nullopt;
}

}  // namespace

SettingsText ReadSettingsText(std::string_view text) {
    SettingsText out;
    json doc;
    if (auto error = ParseJson(text, doc)) {
        out.error = "not valid JSON (" + *error + ")";
        return out;
    }
    if (!doc.is_object()) {
        out.error = "not an object of entries";
        return out;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        PrefValue value;
        if (auto why = ReadEntry(it.value(), value)) out.problems.push_back("\"" + it.key() + "\": " + *why);
        else out.values.emplace(it.key(), std::move(value));
    }
    return out;
}

std::string WriteSettingsText(const PrefValues& values) {
    // Starting from an object makes an empty map come out as {}; a default json value would be
    // null, which ReadSettingsText rejects.
    json doc = json::object();
    for (const auto& entry : values) {
        const PrefValue& value = entry.second;
        // Floats are widened to double without loss, so 0.1f may be written as 0.10000000149011612
        // and still narrows back to the same float.
        if (const int* i = std::get_if<int>(&value)) doc[entry.first] = {{"type", "int"}, {"value", *i}};
        else if (const float* f = std::get_if<float>(&value))
            doc[entry.first] = {{"type", "float"}, {"value", static_cast<double>(*f)}};
        else doc[entry.first] = {{"type", "string"}, {"value", std::get<std::string>(value)}};
    }
    // A text that is not UTF-8 cannot be written as JSON: its bad bytes become U+FFFD.
    return doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

}  // namespace engine
