#pragma once
// The native share sheet: a picture or a text handed to whatever the player shares with.
#include <functional>
#include <string>

namespace engine {

class Texture2D;

// Where a finished share went, so that the app can tell the player.
enum class ShareOutcome {
    None,       // nothing finished yet
    Sheet,      // the system's share sheet took it
    Clipboard,  // the text is on the clipboard
    Saved,      // written to a file (or offered as a download)
    Cancelled,  // the player closed the sheet
    Failed,
};

class SharePlugin {
public:
    virtual ~SharePlugin() = default;
    // The outcome of the share whose `onComplete` runs now (or of the last one that finished).
    virtual ShareOutcome lastOutcome() const = 0;
    // Where a Saved outcome put it, as the player may look for it (a file's path); "" when
    // there is nothing to name (a download, a sheet).
    virtual std::string lastPlace() const { return {}; }
    // `onComplete` (may be empty) runs on the main thread once the sheet is done.
    virtual void SharePicture(const std::string& path, std::function<void()> onComplete = {}) = 0;
    virtual void SharePicture(const Texture2D& picture, std::function<void()> onComplete = {}) = 0;
    virtual void ShareText(const std::string& text, std::function<void()> onComplete = {}) = 0;
    // Delivers completions; called at the start of every frame.
    virtual void Poll(double realTime) { (void)realTime; }
};

}  // namespace engine
