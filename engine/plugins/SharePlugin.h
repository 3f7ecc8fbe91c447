#pragma once
// The native share sheet: a picture or a text handed to whatever the player shares with.
#include <functional>
#include <string>

namespace engine {

class Texture2D;

class SharePlugin {
public:
    virtual ~SharePlugin() = default;
    // `onComplete` (may be empty) runs on the main thread once the sheet is done.
    virtual void SharePicture(const std::string& path, std::function<void()> onComplete = {}) = 0;
    virtual void SharePicture(const Texture2D& picture, std::function<void()> onComplete = {}) = 0;
    virtual void ShareText(const std::string& text, std::function<void()> onComplete = {}) = 0;
    // Delivers completions; called at the start of every frame.
    virtual void Poll(double realTime) { (void)realTime; }
};

}  // namespace engine
