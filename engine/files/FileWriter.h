#pragma once
// The one way the game writes files: stored settings, the plugins' files, the device id, pictures
// and state dumps. A replace leaves the old or the new content whole, no write follows a link or a
// file planted at a name, and a failure is logged once per file until that file is written again
// (a full disk never floods the log; a file-size limit gives an error, not a signal that kills).
// A missing folder is created first, readable by its owner only.
//
// Web builds keep the data folder in browser storage that must be flushed after every change:
// they hook SetChangeListener.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class FileAccess { OwnerOnly, Everyone };  // 0600, or 0644 for files the player opens elsewhere

class FileWriter {
public:
    // Writes `bytes` to a fresh temporary beside `file` (created exclusively, never through a
    // link), flushes it to disk, renames it over `file` and flushes the folder. False, with the
    // reason in `error`, when a step fails; `file` is then as it was.
    static bool Replace(const std::filesystem::path& file, std::string_view bytes, std::string* error = nullptr,
                        FileAccess access = FileAccess::OwnerOnly);
    // Replace, unless `file` is already a plain file holding exactly `bytes` with that access:
    // then nothing is written (no temporary, no flush), and the change listener is not called.
    static bool ReplaceIfChanged(const std::filesystem::path& file, std::string_view bytes,
                                 std::string* error = nullptr, FileAccess access = FileAccess::OwnerOnly);
    // True when `file` is a plain file (not a link) holding exactly `bytes` with that access.
    static bool Holds(const std::filesystem::path& file, std::string_view bytes,
                      FileAccess access = FileAccess::OwnerOnly);
    // Appends `bytes`, creating the file; refuses a link or anything but a plain file at `file`.
    // All or nothing: what a failed append wrote (a full disk, the file-size limit) is cut off again.
    static bool Append(const std::filesystem::path& file, std::string_view bytes, std::string* error = nullptr);
    // Appends lines to a log kept near `maxBytes`: a file that would grow past it is renamed to
    // "<file>.1" (replacing the older one) and a new one is started, so the latest lines are kept.
    // A last line left unfinished (a crash mid-append) is ended first, so each append starts a line.
    static bool AppendCapped(const std::filesystem::path& file, std::string_view bytes, std::uintmax_t maxBytes,
                             std::string* error = nullptr);
    // Renames `from` to `to`, refusing to replace anything already at `to`.
    static bool Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                       std::string* error = nullptr);
    // Removes a file (never a folder); one already gone counts as removed.
    static bool Remove(const std::filesystem::path& file, std::string* error = nullptr);
    // Creates the folder and its missing parents, readable by the owner only.
    static bool MakePrivateFolder(const std::filesystem::path& folder, std::string* error = nullptr);

    // Called after every successful change, with the path changed (a file, or a folder made).
    using ChangeListener = std::function<void(const std::filesystem::path& changed)>;
    static void SetChangeListener(ChangeListener listener);

    // Test seam: runs between the flushed temporary and the rename; returning false stops the
    // replace there, as a crash would (the temporary is left behind).
    using BeforeRenameHook = std::function<bool(const std::filesystem::path& temporary)>;
    static void SetBeforeRenameHookForTests(BeforeRenameHook hook);

private:
    static bool AppendWhole(const std::filesystem::path& file, std::string_view bytes, bool asLine, std::string* error);
};

}  // namespace engine
