/*
 * Merges three snapshots of the settings key by key. MergePrefs gathers the keys of all three,
 * drops those this copy deleted, and lets the key's rule, or Changed when it has none, choose the
 * value. Highest and Count build rules for ints and hand other types to Changed.
 */
#include "engine/prefs/PrefsMerge.h"

#include <algorithm>
#include <climits>
#include <set>

namespace engine {

namespace {

const PrefValue* Find(const PrefValues& values, std::string_view key) {
    const auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

// Two absent values count as equal, as both pointers are null; an absent and a present one differ.
bool Same(const PrefValue* a, const PrefValue* b) { return a == b || (a && b && *a == *b); }

const int* IntOf(const PrefValue* v) { return v ? std::get_if<int>(v) : nullptr; }

}  // namespace

namespace merge {

std::optional<PrefValue> Changed(const PrefValue* base, const PrefValue* mine, const PrefValue* stored) {
    const PrefValue* chosen = Same(base, mine) ? stored : mine;
    return chosen ? std::optional<PrefValue>(*chosen) : std::nullopt;
}

MergeRule Highest() {
    return [](const PrefValue* base, const PrefValue* mine, const PrefValue* stored) -> std::optional<PrefValue> {
        const int* m = IntOf(mine);
        const int* s = IntOf(stored);
        if (!m || (stored && !s)) return Changed(base, mine, stored);
        return s ? std::max(*m, *s) : *m;
    };
}

MergeRule Count(std::optional<int> final) {
    return [final](const PrefValue* base, const PrefValue* mine, const PrefValue* stored) -> std::optional<PrefValue> {
        const int* m = IntOf(mine);
        const int* s = IntOf(stored);
        const int* b = IntOf(base);
        if (!m || (stored && !s) || (base && !b)) return Changed(base, mine, stored);
        // Comes before the counting: with a mark of -1 stored and an increase of 2 here, the sum
        // would turn the mark into 1.
        if (final && (*m == *final || (s && *s == *final))) return *final;
        const long long from = b ? *b : 0;
        if (*m < from) return *m;  // this copy reset it
        // With base 10, mine 13 and stored 12 this gives 12 + 3 = 15. The sum is a long long so
        // that it can pass INT_MAX before being capped.
        const long long sum = (s ? *s : 0LL) + (*m - from);
        return static_cast<int>(std::min<long long>(sum, INT_MAX));
    };
}

}  // namespace merge

PrefValues MergePrefs(const PrefValues& base, const PrefValues& mine, const PrefValues& stored,
                      const MergeRules& rules) {
    // The views point into the keys of the three maps, which must stay unchanged during the merge.
    std::set<std::string_view> keys;
    for (const PrefValues* values : {&base, &mine, &stored})
        for (const auto& entry : *values) keys.insert(entry.first);
    PrefValues out;
    for (const std::string_view key : keys) {
        const PrefValue* b = Find(base, key);
        const PrefValue* m = Find(mine, key);
        const PrefValue* s = Find(stored, key);
        // Decided before any rule runs, so a rule cannot bring back a key deleted here, even if
        // the other copy changed it.
        if (b && !m) continue;  // deleted here
        const auto rule = rules.find(key);
        std::optional<PrefValue> value = rule == rules.end() ? merge::Changed(b, m, s) : rule->second(b, m, s);
        if (value) out.emplace(std::string(key), std::move(*value));
    }
    return out;
}

}  // namespace engine
