#pragma once
// Sharing on the desktop: what is shared lands in <dataFolder>/shared/ as share-<n>.txt or
// share-<n>.png (n counts up, so nothing shared earlier is overwritten), and a text also goes to
// the clipboard when a window is up (the outcome says Clipboard, else Saved, else Failed). The
// log gives the file's full path.
#include <filesystem>

#include "engine/plugins/MainThreadQueue.h"
#include "engine/plugins/SharePlugin.h"

namespace engine {

class DesktopShare final : public SharePlugin {
public:
    explicit DesktopShare(const std::filesystem::path& dataFolder);

    void SharePicture(const std::string& path, std::function<void()> onComplete = {}) override;
    void SharePicture(const Texture2D& picture, std::function<void()> onComplete = {}) override;
    void ShareText(const std::string& text, std::function<void()> onComplete = {}) override;
    void Poll(double) override { completions_.RunPending(); }
    ShareOutcome lastOutcome() const override { return outcome_; }
    // The saved file's full path, the home folder written as ~.
    std::string lastPlace() const override { return place_; }

    const std::filesystem::path& folder() const { return folder_; }
    // The file the last share wrote; empty when it failed.
    const std::filesystem::path& lastFile() const { return lastFile_; }

private:
    // shared/share-<n><extension> with n one above the highest in use.
    std::filesystem::path NextFile(const std::string& extension) const;
    // Posts the completion; None: Saved when a file was written, else Failed.
    void Finish(ShareOutcome outcome, std::function<void()> onComplete);

    std::filesystem::path folder_;
    std::filesystem::path lastFile_;
    ShareOutcome outcome_ = ShareOutcome::None;
    std::string place_;
    MainThreadQueue completions_;
};

}  // namespace engine
