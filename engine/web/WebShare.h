#pragma once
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

    // Where the last finished share went: "sheet", "clipboard", "download", "cancelled" or
    // "failed"; empty before any.
    const std::string& lastOutcome() const { return lastOutcome_; }

    // Entry point for the page: share `id` is done.
    static void OnDone(int id, const char* outcome);

private:
    int Begin(std::function<void()> onComplete);
    void SharePng(const std::string& file, std::function<void()> onComplete);

    std::map<int, std::function<void()>> waiting_;
    int next_ = 1;
    std::string lastOutcome_;
    MainThreadQueue completions_;
};

}  // namespace engine
