/*
 * Records each share and queues its completion for Poll, so a test sees the callback run later
 * than the call.
 */
#include "engine/backends/plugins_recording/RecordingShare.h"

namespace engine {

void RecordingShare::SharePicture(const std::string& path, std::function<void()> onComplete) {
    picturePaths.push_back(path);
    if (onComplete) ++callbacksGiven;
    completions_.Post(std::move(onComplete));
}

void RecordingShare::SharePicture(const Texture2D& picture, std::function<void()> onComplete) {
    // Only the address is kept, so it may be read through only while the caller's picture is
    // alive.
    pictures.push_back(&picture);
    if (onComplete) ++callbacksGiven;
    completions_.Post(std::move(onComplete));
}

void RecordingShare::ShareText(const std::string& text, std::function<void()> onComplete) {
    texts.push_back(text);
    if (onComplete) ++callbacksGiven;
    completions_.Post(std::move(onComplete));
}

}  // namespace engine
