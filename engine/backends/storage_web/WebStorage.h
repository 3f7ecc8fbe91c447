#pragma once
// Implements: the data folder kept in the browser's IndexedDB.
// Does not: read or write the settings themselves (engine/prefs does, as files in the folder).
// The data folder kept in the browser's IndexedDB: loaded into the in-memory file system before
// the game starts, written back after each save. One write-back runs at a time; saves during it
// are written by one more after it. IndexedDB takes a write-back in one transaction, so the
// stored folder is always the one of some moment between two saves, never half of one: a settings
// file is replaced whole, as on the desktop. Without storage (private windows, refused by the
// player, a browser or web view with no IndexedDB or one that throws) the folder lives in memory
// only and the game still plays.
#include <functional>
#include <string>

namespace engine {

class WebStorage {
public:
    // Mounts `folder` and loads what the browser kept of it; `ready(kept)` runs once that is done,
    // with false when there is no storage (nothing will outlive the page).
    static void Open(const std::string& folder, std::function<void(bool kept)> ready);
    // Writes the folder back to the browser (nothing without storage).
    static void Save();
    // Save, when a file of the folder changed since the last one: after every frame.
    static void SaveIfChanged();
    static bool kept();

    // Entry point for the loader.
    static void OnLoaded(bool ok);
};

}  // namespace engine
