#pragma once
// Where sounds go: the sound device, or a record of what would have played. The audio system
// owns the playback clock (what plays, for how long, when it ends); a backend only follows.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Vector.h"

namespace engine {

class AudioClip;

using VoiceId = std::uint64_t;  // 0: nothing plays

struct VoiceStart {
    float volume = 1;  // effective: source volume x one-shot scale, 0 when muted
    bool loop = false;
    bool oneShot = false;
    std::int64_t sourceId = 0;
    std::string sourceName;
    Vector3 position;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual std::string_view name() const = 0;
    // Called once before the first sound. False: unusable (the system falls back to recording).
    virtual bool Open() { return true; }
    virtual VoiceId Start(const std::shared_ptr<AudioClip>& clip, const VoiceStart& start) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
};

}  // namespace engine
