#pragma once
// Implements: AudioBackend as a record of every call (the default until a run gives another).
// Does not: open a sound device or decode anything.
// A backend that plays nothing and writes down what would have played, when, at what volume and
// from which source, and what was stopped or paused (tests, headless runs).
#include <map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct AudioRecord {
    enum class Kind { Start, Stop, Pause, Resume, Volume };
    Kind kind = Kind::Start;
    VoiceId voice = 0;
    std::string clip;
    float volume = 0;
    bool loop = false;
    bool oneShot = false;
    std::int64_t sourceId = 0;
    std::string sourceName;
    Vector3 position;
    double time = 0;  // real seconds since start-up
    std::uint64_t frame = 0;
};

class RecordingAudioBackend final : public AudioBackend {
public:
    std::string_view name() const override { return "recording"; }
    VoiceId Start(const std::shared_ptr<AudioClip>& clip, const VoiceStart& start) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;

    // The most recent records; a long headless run keeps at most kKeptRecords of them.
    const std::vector<AudioRecord>& records() const { return records_; }
    static constexpr std::size_t kKeptRecords = 20000;
    // The Start records only, in order.
    std::vector<AudioRecord> starts() const;
    // Voices started and not stopped yet (paused ones included).
    std::size_t liveVoices() const { return live_.size(); }
    bool IsLive(VoiceId voice) const { return live_.count(voice) > 0; }
    void Clear() { records_.clear(); }

private:
    void Note(AudioRecord::Kind kind, VoiceId voice, float volume);
    void Keep(const AudioRecord& r);
    std::vector<AudioRecord> records_;
    std::map<VoiceId, AudioRecord> live_;  // the Start record of each live voice
    VoiceId next_ = 1;
};

}  // namespace engine
