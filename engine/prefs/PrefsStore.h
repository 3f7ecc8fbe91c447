#pragma once
// Stored settings: int, float and string values by key. A store lives in memory; a file store
// (FilePrefsStore) also persists itself on Save.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PrefValue = std::variant<int, float, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

class PrefsStore {
public:
    virtual ~PrefsStore() = default;
    const PrefValue* Get(std::string_view key) const;
    // The value as the asked type when it fits without loss (a whole float as an int, an int as
    // the same float); nullopt when absent or it does not fit.
    std::optional<int> GetInt(std::string_view key) const;
    std::optional<float> GetFloat(std::string_view key) const;
    std::optional<std::string> GetString(std::string_view key) const;
    // A float that is not finite cannot be stored: it is refused with a log line.
    void Set(std::string_view key, PrefValue value);
    bool Has(std::string_view key) const { return Get(key) != nullptr; }
    void Delete(std::string_view key);
    void DeleteAll() { values_.clear(); }
    const PrefValues& values() const { return values_; }
    // Persists the values; false when that failed (the previous file is then left as it was, and
    // lastSaveError() says why).
    virtual bool Save() { return true; }
    const std::string& lastSaveError() const { return lastSaveError_; }

protected:
    // A set is about to replace `key`'s value of another type.
    virtual void Retyping(const std::string& key, const PrefValue& old, const PrefValue& replacement);

    PrefValues values_;
    std::string lastSaveError_;
};

// Kept in memory only (tests).
class MemoryPrefsStore final : public PrefsStore {};

// "int 12", "float 2.5", "string \"French\"": a value as log lines name it.
std::string DescribePref(const PrefValue& value);

}  // namespace engine
