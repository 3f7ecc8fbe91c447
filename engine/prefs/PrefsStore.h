#pragma once
// Stored settings: int, float and string values by key. A store lives in memory; a file store also
// persists itself on Save.
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PrefValue = std::variant<int, float, std::string>;

class PrefsStore {
public:
    virtual ~PrefsStore() = default;
    const PrefValue* Get(std::string_view key) const;
    void Set(std::string_view key, PrefValue value);
    bool Has(std::string_view key) const { return Get(key) != nullptr; }
    void Delete(std::string_view key);
    void DeleteAll() { values_.clear(); }
    const std::map<std::string, PrefValue, std::less<>>& values() const { return values_; }
    // Persists the values; false when that failed (the previous file is then left as it was).
    virtual bool Save() { return true; }

protected:
    std::map<std::string, PrefValue, std::less<>> values_;
};

// Kept in memory only (tests).
class MemoryPrefsStore final : public PrefsStore {};

// One JSON file, read at creation and written atomically on Save.
class FilePrefsStore final : public PrefsStore {
public:
    explicit FilePrefsStore(std::string path);
    bool Save() override;
    const std::string& path() const { return path_; }

    // Test seam: called after the temporary file is written and before it replaces the real one;
    // returning false simulates a crash at that moment.
    using SaveHook = bool (*)(const std::string& tempPath);
    static void SetSaveHookForTests(SaveHook hook);

private:
    void Load();
    std::string path_;
};

}  // namespace engine
