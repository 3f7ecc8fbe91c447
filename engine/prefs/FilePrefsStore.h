#pragma once
// Stored settings kept in one file (SettingsFile.h), read at creation and replaced atomically on
// Save. What the player stored is never lost quietly:
// - a damaged file keeps its good entries; the original is moved aside (settings.json.corrupt);
// - a file that cannot be read (permission, I/O error) is reported and left alone: play goes on
//   in memory and Save refuses to overwrite it;
// - a file far beyond any real size is moved aside unread;
// - the first set that changes an entry's type keeps a copy of the file as it was read
//   (settings.json.retyped), with a log line naming the key and the old value.
#include <cstddef>
#include <optional>
#include <string>

#include "engine/prefs/PrefsStore.h"

namespace engine {

class FilePrefsStore final : public PrefsStore {
public:
    static constexpr std::size_t kMaxFileBytes = 16u << 20;

    explicit FilePrefsStore(std::string path);
    bool Save() override;
    const std::string& path() const { return path_; }

private:
    void Load();
    // Moves the file to a free "<path>.<suffix>[N]"; false when it stays (then it is never overwritten).
    bool MoveAside(const std::string& suffix, const std::string& why);
    void Retyping(const std::string& key, const PrefValue& old, const PrefValue& replacement) override;
    std::string FreeName(const std::string& suffix) const;

    std::string path_;
    std::optional<std::string> untouchable_;  // why the file must not be overwritten
    bool refusalSaid_ = false;
    std::string loadedText_;  // the file as read, until an entry changes type
    PrefValues loaded_;       // the entries as read, to tell a changed type
    bool keptBeforeRetype_ = false;
};

}  // namespace engine
