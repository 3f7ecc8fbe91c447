#pragma once
// Implements: AudioBackend through SDL_mixer, on the desktop and in the page.
// Does not: stream music: every clip is decoded whole.
// Plays through SDL_mixer. The library is loaded and the device opened when audio starts, so runs
// that never play a sound never load either; each clip is decoded once, on its first play.
#include <map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

struct MixerLibrary;

class MixerAudioBackend final : public AudioBackend {
public:
    // `bufferFrames`: frames the device mixes at a time; more of them ride out longer frames.
    explicit MixerAudioBackend(int bufferFrames = 1024) : bufferFrames_(bufferFrames) {}
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    std::string_view name() const override { return "SDL_mixer"; }
    bool Open() override;
    VoiceId Start(const std::shared_ptr<AudioClip>& clip, const VoiceStart& start) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;

private:
    Mix_Chunk* ChunkFor(const std::shared_ptr<AudioClip>& clip);
    // The channel still playing this voice, or -1 (it ended, and the mixer may have reused it).
    int ChannelOf(VoiceId voice) const;

    int bufferFrames_;
    const MixerLibrary* mix_ = nullptr;  // set when opened
    bool open_ = false;
    bool ownsSubsystem_ = false;
    std::map<std::uint64_t, Mix_Chunk*> chunks_;  // by clip id
    std::map<VoiceId, int> channels_;
    std::vector<VoiceId> owners_;  // per channel: the voice that last started on it
    VoiceId next_ = 1;
};

}  // namespace engine
