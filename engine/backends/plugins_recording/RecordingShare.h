#pragma once
// Implements: SharePlugin as a record of what was shared.
// Does not: write a file or touch the clipboard.
// Sharing for tests: records what was shared.
#include <string>
#include <vector>

#include "engine/plugins/MainThreadQueue.h"
#include "engine/plugins/SharePlugin.h"

namespace engine {

class RecordingShare final : public SharePlugin {
public:
    void SharePicture(const std::string& path, std::function<void()> onComplete = {}) override;
    void SharePicture(const Texture2D& picture, std::function<void()> onComplete = {}) override;
    void ShareText(const std::string& text, std::function<void()> onComplete = {}) override;
    void Poll(double) override { completions_.RunPending(); }
    ShareOutcome lastOutcome() const override { return outcome; }
    std::string lastPlace() const override { return place; }

    std::vector<std::string> texts;
    std::vector<std::string> picturePaths;
    std::vector<const Texture2D*> pictures;      // for identity checks only; may dangle later
    int callbacksGiven = 0;                      // shares that came with a completion callback
    ShareOutcome outcome = ShareOutcome::Sheet;  // what every share reports
    std::string place;                           // and where it says it went

private:
    MainThreadQueue completions_;
};

}  // namespace engine
