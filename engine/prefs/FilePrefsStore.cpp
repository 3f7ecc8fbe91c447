/*
 * Loads the settings file into memory and saves by merging under the folder's lock. A save reads
 * the file again, merges it with values_ against base_, and after a successful write makes the
 * result both the new values_ and the new base_. ReadFile sorts what it finds into four states and
 * tries to move a damaged file aside. Once untouchable_ is set nothing clears it, and later saves
 * are refused. With a hold callback installed, Save only notes the request and SaveHeld does the
 * work.
 */
#include "engine/prefs/FilePrefsStore.h"

#include <sys/stat.h>

#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/files/FileReader.h"
#include "engine/files/FileWriter.h"
#include "engine/files/FolderLock.h"
#include "engine/prefs/SettingsFile.h"

namespace engine {

namespace {

// A bare file name has an empty parent path, so "." stands for the working folder.
std::string FolderOf(const std::string& file) {
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    return folder.empty() ? "." : folder.string();
}

// A lock that cannot be had in time is said, and the work goes on: a copy stuck while holding it
// must not cost this one its scores.
void SayIfNotHeld(const FolderLock& lock, const std::string& what) {
    if (!lock.held()) Debug::LogWarning(what + " without the data folder's lock: " + lock.error());
}

}  // namespace

// folder_ is computed from path_, which works because path_ is declared first and so initialised
// first.
FilePrefsStore::FilePrefsStore(std::string path, MergeRules rules)
    : path_(std::move(path)), folder_(FolderOf(path_)), rules_(std::move(rules)) {
    const FolderLock lock(folder_);
    SayIfNotHeld(lock, "Reading the stored settings");
    std::string text;
    const FileState state = ReadFile(values_, &text);
    // Written back while the lock is held: another copy starting now reads the good entries
    // instead of a missing file.
    if (state == FileState::Repaired && !untouchable_ && !Write(values_))
        Debug::LogError("Stored settings: the good entries could not be written back yet (" + lastSaveError_ + ")");
    loaded_ = values_;
    base_ = values_;
    // Kept only for an undamaged file: a damaged one survives whole under its new name or, if the
    // move failed, in place.
    if (state == FileState::Read) loadedText_ = std::move(text);
}

std::string FilePrefsStore::FreeName(const std::string& suffix) const {
    std::string name = path_ + "." + suffix;
    struct stat st {};
    // lstat also finds a dangling symlink, which stat would report as a free name. The names tried
    // end in ".corrupt", ".corrupt1", ".corrupt2" and so on.
    for (int i = 1; ::lstat(name.c_str(), &st) == 0; ++i) name = path_ + "." + suffix + std::to_string(i);
    return name;
}

bool FilePrefsStore::MoveAside(const std::string& suffix, const std::string& why) {
    const std::string aside = FreeName(suffix);
    std::string error;
    if (FileWriter::Rename(path_, aside, &error)) {
        Debug::LogError("Stored settings in " + path_ + ": " + why + "; the file was moved to " + aside);
        return true;
    }
    untouchable_ = "it could not be moved aside (" + error + ")";
    Debug::LogError("Stored settings in " + path_ + ": " + why + "; it could not be moved aside (" + error +
                    "), so it is left as it is and will not be overwritten");
    return false;
}

FilePrefsStore::FileState FilePrefsStore::ReadFile(PrefValues& out, std::string* wholeText) {
    out.clear();
    const FileText file = FileReader::Read(path_, kMaxFileBytes);
    switch (file.status) {
        case ReadStatus::Missing:
            return FileState::Missing;
        case ReadStatus::Unreadable:
            if (!untouchable_)
                Debug::LogError("Stored settings in " + path_ + " cannot be read (" + file.error +
                                "): playing on with what this copy holds; the file is left as it is and will not be "
                                "overwritten");
            untouchable_ = "it could not be read (" + file.error + ")";
            return FileState::Unreadable;
        // Missing is also returned when the move failed; untouchable_ is then set, and callers
        // must test it before they write.
        case ReadStatus::TooLarge:
            MoveAside("corrupt", "far too large to be a settings file (" + file.error + "), not read");
            return FileState::Missing;
        case ReadStatus::Ok:
            break;
    }
    SettingsText read = ReadSettingsText(file.text);
    if (read.error) {
        MoveAside("corrupt", "not a settings file (" + *read.error + ")");
        return FileState::Missing;
    }
    out = std::move(read.values);
    if (!read.problems.empty()) {
        for (const std::string& p : read.problems) Debug::LogError("Stored setting " + p + ": skipped");
        MoveAside("corrupt", std::to_string(read.problems.size()) + " damaged entr" +
                                 (read.problems.size() == 1 ? "y" : "ies") + " skipped, " + std::to_string(out.size()) +
                                 " kept");
        return FileState::Repaired;
    }
    if (wholeText) *wholeText = file.text;
    return FileState::Read;
}

// Compares with the type as loaded, not with `old`, so a new key or a return to the loaded type
// passes without a word. The copy is made once per store, before the first such change; if writing
// it fails, the text is kept and the next change of type tries again.
void FilePrefsStore::Retyping(const std::string& key, const PrefValue& old, const PrefValue& replacement) {
    const auto loaded = loaded_.find(key);
    if (loaded == loaded_.end() || loaded->second.index() == replacement.index()) return;
    std::string kept;
    if (!keptBeforeRetype_ && !loadedText_.empty()) {
        const std::string aside = FreeName("retyped");
        if (FileWriter::Replace(aside, loadedText_)) {
            kept = "; the file as it was read is kept in " + aside;
            keptBeforeRetype_ = true;
            loadedText_.clear();
        }
    }
    Debug::LogWarning("Stored setting \"" + key + "\" (" + DescribePref(old) +
                      ") is replaced by a value of another type, " + DescribePref(replacement) + kept);
}

bool FilePrefsStore::Write(const PrefValues& values) {
    std::string text = WriteSettingsText(values);
    // Near the limit the indented form may not fit where the compact one does.
    if (text.size() > kMaxFileBytes) text = WriteSettingsText(values, false);
    if (text.size() > kMaxFileBytes) {
        lastSaveError_ = "not saved: the stored settings would take " + std::to_string(text.size()) +
                         " bytes, more than the " + std::to_string(kMaxFileBytes) + " a settings file may hold";
        Debug::LogError("Stored settings " + lastSaveError_);
        return false;
    }
    if (!FileWriter::ReplaceIfChanged(path_, text, &lastSaveError_)) {
        lastSaveError_ = "cannot save the stored settings to " + path_ + ": " + lastSaveError_;
        return false;
    }
    return true;
}

bool FilePrefsStore::Save() {
    if (!hold_) return SaveNow();
    // Set before the callback runs, so that a callback calling SaveHeld at once finds the request.
    // The true returned below means the save was asked for, not that it was written.
    held_ = true;
    hold_();
    return true;
}

bool FilePrefsStore::SaveHeld() {
    if (!held_) return true;
    // Cleared before the attempt: after a failed save, SaveHeld does nothing until Save is called
    // again.
    held_ = false;
    return SaveNow();
}

bool FilePrefsStore::SaveNow() {
    // Dereferences untouchable_, so it may run only once that is set; ReadFile sets it whenever it
    // returns Unreadable. The error text is renewed on each refusal, but logged just once.
    const auto refuse = [this] {
        lastSaveError_ = "not saved: the settings file " + path_ + " is kept as it is, as " + *untouchable_;
        if (!refusalSaid_) Debug::LogError("Stored settings " + lastSaveError_);
        refusalSaid_ = true;
        return false;
    };
    if (untouchable_) return refuse();
    // Held until the function returns, so that another copy taking the lock cannot save between
    // the read and the write below.
    const FolderLock lock(folder_);
    SayIfNotHeld(lock, "Saving the stored settings");
    PrefValues stored;
    const FileState state = ReadFile(stored, nullptr);
    // Tested again because ReadFile may just have set untouchable_, for example when a damaged
    // file could not be moved.
    if (state == FileState::Unreadable || untouchable_) return refuse();
    // Nothing readable there now: nobody else changed anything this copy could merge with.
    if (state == FileState::Missing) stored = base_;
    PrefValues merged = MergePrefs(base_, values_, stored, rules_);
    if (!Write(merged)) return false;  // said by Write or the file writer
    // Reached only after a successful write. Had base_ moved after a failed one, a count raised
    // from 5 to 7 would lose its 2 in the next merge; left unmoved after a success, the 2 would be
    // added twice.
    values_ = merged;
    base_ = std::move(merged);
    return true;
}

}  // namespace engine
