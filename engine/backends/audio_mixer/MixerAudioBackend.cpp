/*
 * Maps voices onto SDL_mixer channels. Open loads the library and the device, and until it
 * succeeds Start returns 0. Start decodes the clip or finds it in chunks_, takes a free channel
 * and writes the pairing down twice: channels_ leads from voice to channel, owners_ back from
 * channel to voice. Later calls go through ChannelOf, which compares the two, so a voice whose
 * channel has passed to another sound no longer touches it.
 */
#include "engine/backends/audio_mixer/MixerAudioBackend.h"

#include <SDL2/SDL.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/backends/audio_mixer/MixerLibrary.h"
#include "engine/core/Debug.h"

namespace engine {

namespace {
constexpr int kInitialChannels = 16;
constexpr int kMaxChannels = 256;

// Maps 0..1 to the mixer's 0..128, so 0.5 gives 64. The negated test sends NaN to 0 as well as
// zero and negatives.
int MixVolume(float volume) {
    if (!(volume > 0)) return 0;
    return volume >= 1 ? MIX_MAX_VOLUME : static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}
}  // namespace

MixerAudioBackend::~MixerAudioBackend() {
    if (!open_) return;
    // Channels are halted before their chunks are freed, and the chunks go before the device and
    // library they belong to.
    mix_->HaltChannel(-1);
    for (auto& [id, chunk] : chunks_)
        if (chunk) mix_->FreeChunk(chunk);
    mix_->CloseAudio();
    mix_->Quit();
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioBackend::Open() {
    if (open_) return true;
    std::string whyNot;
    mix_ = LoadMixerLibrary(whyNot);
    if (!mix_) {
        Debug::LogWarning("Audio unavailable: " + whyNot);
        return false;
    }
    // The subsystem is started, and later quit, here only if nobody else had it running.
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Debug::LogWarning(std::string("Audio device unavailable: ") + SDL_GetError());
            return false;
        }
        ownsSubsystem_ = true;
    }
    mix_->Init(MIX_INIT_OGG);
    if (mix_->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, bufferFrames_) != 0) {
        Debug::LogWarning(std::string("Audio device cannot be opened: ") + SDL_GetError());
        mix_->Quit();
        if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSubsystem_ = false;
        return false;
    }
    // Sized by what the mixer really allocated. 0 marks a channel without an owner, which works
    // because voice ids start at 1.
    owners_.assign(static_cast<std::size_t>(mix_->AllocateChannels(kInitialChannels)), 0);
    open_ = true;
    return true;
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const std::shared_ptr<AudioClip>& clip) {
    if (auto it = chunks_.find(clip->id()); it != chunks_.end()) return it->second;
    const auto& bytes = clip->encoded();
    Mix_Chunk* chunk = nullptr;
    // The stream reads the clip's bytes in place; the 1 has the mixer close it after loading.
    if (SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())))
        chunk = mix_->LoadWAV_RW(rw, 1);
    if (!chunk) Debug::LogError("Audio clip \"" + clip->name + "\" cannot be decoded: " + SDL_GetError());
    // A clip that cannot be decoded is remembered too, so it is not retried on every play.
    chunks_[clip->id()] = chunk;
    return chunk;
}

VoiceId MixerAudioBackend::Start(const std::shared_ptr<AudioClip>& clip, const VoiceStart& start) {
    // A clip still waiting for its bytes plays nothing, and is not remembered as undecodable.
    if (!open_ || !clip || !clip->ready()) return 0;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return 0;
    // The first -1 asks for any free channel, the last sets no time limit; a loop count of -1
    // repeats forever, 0 plays once.
    int channel = mix_->PlayChannelTimed(-1, chunk, start.loop ? -1 : 0, -1);
    // With all channels busy their number doubles, 16 to 32 and so on up to 256; past that the
    // sound is dropped with voice 0.
    if (channel < 0 && static_cast<int>(owners_.size()) < kMaxChannels) {
        owners_.resize(static_cast<std::size_t>(mix_->AllocateChannels(static_cast<int>(owners_.size()) * 2)), 0);
        channel = mix_->PlayChannelTimed(-1, chunk, start.loop ? -1 : 0, -1);
    }
    if (channel < 0 || channel >= static_cast<int>(owners_.size())) return 0;
    // A channel keeps the volume of its previous sound, so it is set on each start.
    mix_->Volume(channel, MixVolume(start.volume));
    const VoiceId voice = next_++;
    channels_[voice] = channel;
    owners_[channel] = voice;
    return voice;
}

// If voice 5 ended on channel 3 and voice 9 then started there, owners_[3] is 9 and voice 5 gets
// -1.
int MixerAudioBackend::ChannelOf(VoiceId voice) const {
    auto it = channels_.find(voice);
    if (it == channels_.end() || owners_[it->second] != voice) return -1;
    return it->second;
}

void MixerAudioBackend::Stop(VoiceId voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        mix_->HaltChannel(channel);
        owners_[channel] = 0;
    }
    // Forgotten even when the channel already belongs to another voice.
    channels_.erase(voice);
}

void MixerAudioBackend::SetPaused(VoiceId voice, bool paused) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        if (paused) mix_->Pause(channel);
        else mix_->Resume(channel);
    }
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) mix_->Volume(channel, MixVolume(volume));
}

}  // namespace engine
