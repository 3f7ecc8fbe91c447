#pragma once
// A second world's way to the first one's screen, sound device and share sheet: each forwards to a
// backend the first world owns and keeps using, so a replay watched from the game draws in its
// window, plays through its mixer and shares as it does. The first world outlives them.
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/plugins/SharePlugin.h"
#include "engine/render/RenderBackend.h"

namespace wibblo {

class BorrowedRender final : public engine::RenderBackend {
public:
    explicit BorrowedRender(engine::RenderBackend& to) : to_(to) {}
    void Present(const engine::DrawList& frame) override { to_.Present(frame); }

private:
    engine::RenderBackend& to_;
};

class BorrowedAudio final : public engine::AudioBackend {
public:
    explicit BorrowedAudio(engine::AudioBackend& to) : to_(to) {}
    std::string_view name() const override { return to_.name(); }
    // The owner opened it.
    bool Open() override { return true; }
    engine::VoiceId Start(const std::shared_ptr<engine::AudioClip>& clip, const engine::VoiceStart& start) override {
        return to_.Start(clip, start);
    }
    void Stop(engine::VoiceId voice) override { to_.Stop(voice); }
    void SetPaused(engine::VoiceId voice, bool paused) override { to_.SetPaused(voice, paused); }
    void SetVolume(engine::VoiceId voice, float volume) override { to_.SetVolume(voice, volume); }

private:
    engine::AudioBackend& to_;
};

class BorrowedShare final : public engine::SharePlugin {
public:
    explicit BorrowedShare(engine::SharePlugin& to) : to_(to) {}
    engine::ShareOutcome lastOutcome() const override { return to_.lastOutcome(); }
    std::string lastPlace() const override { return to_.lastPlace(); }
    void SharePicture(const std::string& path, std::function<void()> onComplete = {}) override {
        to_.SharePicture(path, std::move(onComplete));
    }
    void SharePicture(const engine::Texture2D& picture, std::function<void()> onComplete = {}) override {
        to_.SharePicture(picture, std::move(onComplete));
    }
    void ShareText(const std::string& text, std::function<void()> onComplete = {}) override {
        to_.ShareText(text, std::move(onComplete));
    }
    // The owner's world polls it as it runs.

private:
    engine::SharePlugin& to_;
};

}  // namespace wibblo
