#pragma once
// How a save combines this copy's settings with what another copy of the game stored since this
// one last read or wrote the file. For each key: `base` is its value then, `mine` its value now in
// this copy, `stored` its value in the file now (each null when absent); the rule gives the value
// to write, or nullopt to drop the key. Keys without a rule of their own take `Changed`.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/prefs/PrefsStore.h"

namespace engine {

using MergeRule =
    std::function<std::optional<PrefValue>(const PrefValue* base, const PrefValue* mine, const PrefValue* stored)>;
using MergeRules = std::map<std::string, MergeRule, std::less<>>;

namespace merge {

// What this copy changed (or deleted) wins; a key it left alone takes the stored value.
std::optional<PrefValue> Changed(const PrefValue* base, const PrefValue* mine, const PrefValue* stored);
// The higher int of the two copies (a best score, a "never ask again" flag).
MergeRule Highest();
// A count both copies add to: the stored value plus this copy's increase. A copy that set it back
// (a reset) wins with its value. `final` (a "never again" mark) wins over counting, whoever set it.
MergeRule Count(std::optional<int> final = std::nullopt);

}  // namespace merge

// Every key of the three, merged by its rule. A deletion by this copy stays deleted, and a value
// of another type than the rule expects falls back to `Changed`.
PrefValues MergePrefs(const PrefValues& base, const PrefValues& mine, const PrefValues& stored,
                      const MergeRules& rules);

}  // namespace engine
