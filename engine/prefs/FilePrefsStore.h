#pragma once
// Stored settings kept in one file (SettingsFile.h), read at creation and replaced atomically on
// Save (a save that would write what the file already holds writes nothing). What the player stored is never lost
// quietly:
// - a damaged file keeps its good entries: the original is moved aside (settings.json.corrupt)
//   and the good entries are written back at once, so that another copy starting now finds them;
// - a file that cannot be read (permission, I/O error) is reported and left alone: play goes on
//   in memory and Save refuses to overwrite it;
// - a file far beyond any real size is moved aside unread;
// - the first set that changes an entry's type keeps a copy of the file as it was read
//   (settings.json.retyped), with a log line naming the key and the old value;
// - a save never writes what the next load would refuse as too large.
//
// Two copies of the game may share the folder. Reads and saves take the folder's lock
// (engine/files/FolderLock.h), and a save re-reads the file under it and merges: each key by its
// rule (PrefsMerge.h) from what this copy last read or wrote, what it holds now and what the file
// holds now. After a save the store holds the merged values.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "engine/prefs/PrefsMerge.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {

class FilePrefsStore final : public PrefsStore {
public:
    static constexpr std::size_t kMaxFileBytes = 16u << 20;

    explicit FilePrefsStore(std::string path, MergeRules rules = {});
    bool Save() override;
    // Where the file is a copy of one kept elsewhere (the browser's storage), a save must merge
    // with the kept one, which can only be read later: Save then only calls `wanted`, and the
    // owner of the copy calls SaveHeld once the kept file is in place.
    void HoldSaves(std::function<void()> wanted) { hold_ = std::move(wanted); }
    // The save held since the last one, if any; true when there was none.
    bool SaveHeld();
    const std::string& path() const { return path_; }

private:
    enum class FileState { Read, Repaired, Missing, Unreadable };
    // The file as it is now, into `out`; a damaged one is moved aside with its good entries read.
    FileState ReadFile(PrefValues& out, std::string* wholeText);
    // Moves the file to a free "<path>.<suffix>[N]"; false when it stays (then it is never overwritten).
    bool MoveAside(const std::string& suffix, const std::string& why);
    void Retyping(const std::string& key, const PrefValue& old, const PrefValue& replacement) override;
    std::string FreeName(const std::string& suffix) const;
    // The settings text of `values`, within what a load accepts; false (and why) when it cannot be.
    bool Write(const PrefValues& values);
    bool SaveNow();

    std::string path_;
    std::string folder_;
    MergeRules rules_;
    std::optional<std::string> untouchable_;  // why the file must not be overwritten
    bool refusalSaid_ = false;
    std::string loadedText_;  // the file as read, until an entry changes type
    PrefValues loaded_;       // the entries as read, to tell a changed type
    PrefValues base_;         // the entries as this copy last read or wrote them, to merge from
    bool keptBeforeRetype_ = false;
    std::function<void()> hold_;
    bool held_ = false;  // a save was asked for and waits for SaveHeld
};

}  // namespace engine
