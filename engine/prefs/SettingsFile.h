#pragma once
// The stored settings' file: a JSON object of entries {"key": {"type": "int", "value": 12}, ...},
// with types int (32-bit), float (finite, within float range) and string.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PrefsStore.h"

namespace engine {

struct SettingsText {
    PrefValues values;                  // every entry that could be read
    std::vector<std::string> problems;  // one line per entry that could not ("\"k\": why")
    std::optional<std::string> error;   // the text is not a settings file at all (nothing read)
};

SettingsText ReadSettingsText(std::string_view text);
// Reads back as the same values; `indented` puts one entry on a line, else the text is compact.
std::string WriteSettingsText(const PrefValues& values, bool indented = true);

}  // namespace engine
