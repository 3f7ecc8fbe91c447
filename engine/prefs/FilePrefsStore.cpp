/*
 * Loads the settings once, in the constructor, and writes the whole in-memory map back on Save.
 * The two are linked by untouchable_: once loading sets it, Save refuses for the rest of the
 * object's life. Loading also leaves a snapshot, loaded_ for the types and loadedText_ for the raw
 * text, which Retyping uses to back up the file before a type change can reach it.
 */
#include "engine/prefs/FilePrefsStore.h"

#include <sys/stat.h>


#include "engine/core/Debug.h"
#include "engine/files/FileReader.h"
#include "engine/files/FileWriter.h"
#include "engine/prefs/SettingsFile.h"

namespace engine {

FilePrefsStore::FilePrefsStore(std::string path) : path_(std::move(path)) { Load(); }

std::string FilePrefsStore::FreeName(const std::string& suffix) const {
    std::string name = path_ + "." + suffix;
    struct stat st {};
    // Tries settings.json.corrupt, then settings.json.corrupt1, and so on, so earlier copies are
    // kept. lstat does not follow links, so even a dangling symlink counts as a taken name.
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
    // The original is still at path_, so Save has to be blocked or it would replace the only copy.
    untouchable_ = "it could not be moved aside (" + error + ")";
    Debug::LogError("Stored settings in " + path_ + ": " + why + "; it could not be moved aside (" + error +
                    "), so it is left as it is and will not be overwritten");
    return false;
}

void FilePrefsStore::Load() {
    const FileText file = FileReader::Read(path_, kMaxFileBytes);
    switch (file.status) {
        // A first run: there are no values, and Save stays allowed so that it can create the file.
        case ReadStatus::Missing: return;
        case ReadStatus::Unreadable:
            untouchable_ = "it could not be read (" + file.error + ")";
            Debug::LogError("Stored settings in " + path_ + " cannot be read (" + file.error +
                            "): playing on with defaults; the file is left as it is and will not be overwritten");
            return;
        case ReadStatus::TooLarge:
            MoveAside("corrupt", "far too large to be a settings file (" + file.error + "), not read; starting with defaults");
            return;
        case ReadStatus::Ok: break;
    }
    SettingsText read = ReadSettingsText(file.text);
    if (read.error) {
        MoveAside("corrupt", "not a settings file (" + *read.error + "); starting with defaults");
        return;
    }
    // Copied first and moved second, because both maps are needed: values_ changes with later sets
    // while loaded_ stays as read.
    values_ = read.values;
    loaded_ = std::move(read.values);
    if (!read.problems.empty()) {
        for (const std::string& p : read.problems) Debug::LogError("Stored setting " + p + ": skipped");
        MoveAside("corrupt", std::to_string(read.problems.size()) + " damaged entr" +
                                 (read.problems.size() == 1 ? "y" : "ies") + " skipped, " +
                                 std::to_string(values_.size()) + " kept");
        return;
    }
    // Reached only when every entry was good; after damage the file moved aside already holds the
    // original text.
    loadedText_ = file.text;
}

void FilePrefsStore::Retyping(const std::string& key, const PrefValue& old, const PrefValue& replacement) {
    const auto loaded = loaded_.find(key);
    // Compares with the type in the file, not with the value being replaced. If the file had an
    // int, setting a string warns, but setting an int again does not. Keys added since loading are
    // skipped.
    if (loaded == loaded_.end() || loaded->second.index() == replacement.index()) return;
    std::string kept;
    if (!keptBeforeRetype_ && !loadedText_.empty()) {
        const std::string aside = FreeName("retyped");
        // The flag is set only when the copy succeeds, so a failed write is tried again at the
        // next type change.
        if (FileWriter::Replace(aside, loadedText_)) {
            kept = "; the file as it was read is kept in " + aside;
            keptBeforeRetype_ = true;
            loadedText_.clear();
        }
    }
    Debug::LogWarning("Stored setting \"" + key + "\" (" + DescribePref(old) + ") is replaced by a value of another type, " +
                      DescribePref(replacement) + kept);
}

bool FilePrefsStore::Save() {
    if (untouchable_) {
        lastSaveError_ = "not saved: the settings file " + path_ + " is kept as it is, as " + *untouchable_;
        // Logged once, though lastSaveError_ is filled on each refused call.
        if (!refusalSaid_) Debug::LogError("Stored settings " + lastSaveError_);
        refusalSaid_ = true;
        return false;
    }
    if (!FileWriter::Replace(path_, WriteSettingsText(values_), &lastSaveError_)) {
        lastSaveError_ = "cannot save the stored settings to " + path_ + ": " + lastSaveError_;
        return false;
    }
    return true;
}

}  // namespace engine
