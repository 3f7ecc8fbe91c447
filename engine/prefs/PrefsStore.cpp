/*
 * Holds the settings in one map of variants and converts on reading only when the result is exact.
 * Set checks a value before it touches the map and calls Retyping while the old value is still
 * stored, so a derived store can act on it first. The base version of that hook does nothing.
 */
#include "engine/prefs/PrefsStore.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/NumberText.h"

namespace engine {

// The pointer leads into the map itself: a later Set on the key changes what it shows, and
// deleting the key invalidates it.
const PrefValue* PrefsStore::Get(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

std::optional<int> PrefsStore::GetInt(std::string_view key) const {
    const PrefValue* v = Get(key);
    if (!v) return std::nullopt;
    if (const int* i = std::get_if<int>(v)) return *i;
    // 3.0 reads as 3 and 2.5 as nullopt. The upper bound is strict because 2147483648 is one past
    // the largest int, and casting it would be undefined.
    if (const float* f = std::get_if<float>(v); f && *f == std::trunc(*f) && *f >= -2147483648.0f && *f < 2147483648.0f)
        return static_cast<int>(*f);
    return std::nullopt;
}

// The comparison is made in double, which holds both sides exactly: 16777217 becomes 16777216 as a
// float, so it gives nullopt.
std::optional<float> PrefsStore::GetFloat(std::string_view key) const {
    const PrefValue* v = Get(key);
    if (!v) return std::nullopt;
    if (const float* f = std::get_if<float>(v)) return *f;
    // Every int up to 2^24 is a float exactly; above, only those that the float holds exactly.
    if (const int* i = std::get_if<int>(v); i && static_cast<double>(static_cast<float>(*i)) == static_cast<double>(*i))
        return static_cast<float>(*i);
    return std::nullopt;
}

std::optional<std::string> PrefsStore::GetString(std::string_view key) const {
    const PrefValue* v = Get(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? std::optional<std::string>(*s) : std::nullopt;
}

void PrefsStore::Set(std::string_view key, PrefValue value) {
    // A refused float leaves any value already stored under the key unchanged.
    if (const float* f = std::get_if<float>(&value); f && !std::isfinite(*f)) {
        Debug::LogError("Stored setting \"" + std::string(key) + "\": " + NumberText(*f) +
                        " is not stored, only finite numbers are");
        return;
    }
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
        return;
    }
    // index() tells the held type, so replacing 12 with 13 does not count as retyping.
    if (it->second.index() != value.index()) Retyping(it->first, it->second, value);
    it->second = std::move(value);
}

void PrefsStore::Retyping(const std::string&, const PrefValue&, const PrefValue&) {}

void PrefsStore::Delete(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

std::string DescribePref(const PrefValue& value) {
    if (const int* i = std::get_if<int>(&value)) return "int " + std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) return "float " + NumberText(*f);
    return "string \"" + std::get<std::string>(value) + "\"";
}

}  // namespace engine
