/*
 * Turns a link's query into the argument list the command-line parser reads, in the order of its
 * pairs. Each non-empty pair is cut out first and decoded after, and its key is looked up among
 * the options a page may take. It then becomes a flag, a name followed by its value, or an entry
 * in the ignored list; a flag switched off leaves nothing. Values are passed on unchecked.
 */
#include "app/QueryArguments.h"

#include <algorithm>

#include "app/OptionTable.h"

namespace wibblo {

namespace {
// The option a query key names, when the page may take it from a link.
const OptionSpec* PageOption(std::string_view key) {
    // Aliases are not compared, and a known option without fromQuery gives nullptr just as an
    // unknown key does, so both end up ignored.
    for (const OptionSpec& o : OptionTable())
        if (o.fromQuery && o.name == key) return &o;
    return nullptr;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Form decoding: '+' is a space, %XX a byte; a broken escape stays as it is.
std::string Decode(std::string_view s) {
    // "%2F+x%" gives "/ x%": the last '%' has no two digits after it.
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && HexDigit(s[i + 1]) >= 0 && HexDigit(s[i + 2]) >= 0) {
            out += static_cast<char>(HexDigit(s[i + 1]) * 16 + HexDigit(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

bool IsOff(std::string value) {
    std::transform(value.begin(), value.end(), value.begin(),
                   [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    // An empty value is not off, so "autoplay" and "autoplay=" both switch the flag on.
    return value == "0" || value == "false" || value == "no" || value == "off";
}
}  // namespace

QueryArguments ArgumentsFromQuery(std::string_view query) {
    QueryArguments out;
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    if (const auto hash = query.find('#'); hash != std::string_view::npos) query = query.substr(0, hash);
    while (!query.empty()) {
        const auto amp = query.find('&');
        // Splitting comes before decoding, so an escaped %26 or %3D stays inside its key or value.
        const std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (pair.empty()) continue;
        const auto eq = pair.find('=');
        const std::string key = Decode(pair.substr(0, eq));
        const std::string value = eq == std::string_view::npos ? std::string() : Decode(pair.substr(eq + 1));
        const OptionSpec* option = PageOption(key);
        if (!option) {
            out.ignored.push_back(key);
        } else if (option->argument.empty()) {
            if (!IsOff(value)) out.arguments.push_back("--" + key);
        } else {
            out.arguments.push_back("--" + key);
            out.arguments.push_back(value);
        }
    }
    return out;
}

}  // namespace wibblo
