#pragma once
// Implements: the data folder kept in the browser's IndexedDB.
// Does not: read or write the settings themselves (engine/prefs does, as files in the folder).
// The data folder kept in the browser's IndexedDB: loaded into the in-memory file system before
// the game starts, written back after each save. Without storage (private windows, refused by the
// player, a browser or web view with no IndexedDB or one that throws) the folder lives in memory
// only and the game still plays.
//
// Tabs of one site share the stored folder, and merge rather than overwrite: a write-back holds
// the site's Web Lock for the folder, reads the stored settings file into the folder, runs the
// merge step (the settings store's held save, which merges against the file) and writes the
// changed files in one IndexedDB transaction, so the stored folder is always the one of some
// moment, never half of one. It deletes only files this tab loaded or wrote and has since removed,
// never one another tab made. One write-back runs at a time; saves during it are written by one
// more after it. A write-back the browser refuses or aborts (its quota) frees the save path and
// is said once.
#include <functional>
#include <string>

namespace engine {

class WebStorage {
public:
    // Mounts `folder` and loads what the browser kept of it; `ready(kept)` runs once that is done,
    // with false when there is no storage (nothing will outlive the page).
    static void Open(const std::string& folder, std::function<void(bool kept)> ready);
    // Runs under the lock once the stored settings are in the folder, before the files are written.
    static void MergeBeforeWriting(std::function<void()> merge);
    // Runs once, the first time the browser refuses to keep a write-back.
    static void OnWriteRefused(std::function<void()> refused);
    // Writes the folder back to the browser (nothing without storage).
    static void Save();
    // A write-back is wanted after this frame, though no file changed yet (a held settings save).
    static void MarkChanged();
    // Save, when a file of the folder changed (or MarkChanged) since the last one: after every frame.
    static void SaveIfChanged();
    static bool kept();

    // Entry points for the page's code.
    static void OnLoaded(bool ok);
    static void Merge();
    static void OnRefused(const char* why);
};

}  // namespace engine
