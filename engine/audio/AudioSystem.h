#pragma once
// The playback clock of every sound: voices (a source's clip, or its one-shots) advance in real
// time, not game time, stop advancing while the app is paused, and end when their clip does. The
// backend follows what this system decides; by default it only records.
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class AudioClip;
class AudioSource;

class AudioSystem final : public WorldSystem {
public:
    AudioSystem();
    ~AudioSystem() override;

    // Replaces the backend (the app installs the mixer); voices already playing are stopped.
    void UseBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }
    // Every voice silent (the player turned sound off), whatever plays it; voices go on silently.
    void muteAll(bool on);
    bool allMuted() const { return allMuted_; }

    // --- Used by AudioSource ----------------------------------------------------------------------
    // The source's clip from the start (its earlier clip voice ends) or an overlapping one-shot.
    void Play(AudioSource& source, const std::shared_ptr<AudioClip>& clip, float scale, bool oneShot);
    void Stop(const AudioSource& source);
    void SetPaused(const AudioSource& source, bool paused);
    // Volume, mute or loop of the source changed.
    void Refresh(const AudioSource& source);
    // A voice of the source plays and is not paused.
    bool IsPlaying(const AudioSource& source) const;
    // Position of the source's clip voice in seconds; 0 when it has none.
    float Time(const AudioSource& source) const;

    void BeginFrame(World& world) override;
    void Present(World& world) override;
    int order() const override { return -50; }

private:
    struct Voice {
        const AudioSource* source = nullptr;
        std::shared_ptr<AudioClip> clip;
        float scale = 1;
        bool oneShot = false;
        bool paused = false;
        double elapsed = 0;   // seconds played
        double lastReal = 0;  // real time up to which `elapsed` is counted
        VoiceId backendVoice = 0;
        bool backendLoops = false;
    };
    bool EnsureOpen();
    VoiceStart StartOf(const Voice& v) const;
    void StartOnBackend(Voice& v);
    void FollowAppPause(bool paused);
    void Advance(double now);

    std::unique_ptr<AudioBackend> backend_;
    bool opened_ = false;
    bool appPaused_ = false;
    bool allMuted_ = false;
    std::vector<Voice> voices_;
    std::vector<Ref<AudioSource>> finished_;  // temporary sources whose sound ended
};

}  // namespace engine
