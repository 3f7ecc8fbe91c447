#pragma once
// Implements: SharePlugin in a browser: the share sheet, the clipboard, or a download.
// Does not: keep what was shared in the data folder, as the desktop does.
// Sharing in a browser: the system's share sheet where the browser has one (phones), else the
// clipboard. A picture goes as a PNG file; a picture the browser cannot share or copy is offered
// as a download.
#include <cstdint>
#include <map>

#include "engine/plugins/MainThreadQueue.h"
#include "engine/plugins/SharePlugin.h"

namespace engine {

class WebShare final : public SharePlugin {
public:
    void SharePicture(const std::string& path, std::function<void()> onComplete = {}) override;
    void SharePicture(const Texture2D& picture, std::function<void()> onComplete = {}) override;
    void ShareText(const std::string& text, std::function<void()> onComplete = {}) override;
    void Poll(double) override { completions_.RunPending(); }

    // A download counts as Saved.
    ShareOutcome lastOutcome() const override { return lastOutcome_; }

    // Entry point for the page: share `id` is done.
    static void OnDone(int id, ShareOutcome outcome);

private:
    int Begin(std::function<void()> onComplete);
    void SharePng(const std::string& file, std::function<void()> onComplete);

    std::map<int, std::function<void()>> waiting_;
    int next_ = 1;
    ShareOutcome lastOutcome_ = ShareOutcome::None;
    MainThreadQueue completions_;
};

}  // namespace engine
