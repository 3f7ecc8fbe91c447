/*
 * Writes each call down as an AudioRecord instead of playing it. Start keeps a copy in live_, and
 * later calls on that voice copy it again with a new kind, volume and time, so each record carries
 * the clip and source by itself. Calls on an unknown or stopped voice leave no record.
 */
#include "engine/backends/audio_recording/RecordingAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Without a current world the record keeps what it has: zeros for a new Start, the Start's own
// time for a later note.
void Stamp(AudioRecord& r) {
    if (!World::HasCurrent()) return;
    const Clock& clock = World::Current().clock();
    r.time = clock.realtimeSinceStartup;
    r.frame = clock.frameCount;
}
}  // namespace

void RecordingAudioBackend::Keep(const AudioRecord& r) {
    // At 20000 records the oldest 10000 go at once, so the costly shift at the front is rare.
    if (records_.size() >= kKeptRecords) records_.erase(records_.begin(), records_.begin() + kKeptRecords / 2);
    records_.push_back(r);
}

VoiceId RecordingAudioBackend::Start(const std::shared_ptr<AudioClip>& clip, const VoiceStart& start) {
    AudioRecord r;
    r.kind = AudioRecord::Kind::Start;
    r.voice = next_++;
    r.clip = clip ? clip->name : std::string();
    r.volume = start.volume;
    r.loop = start.loop;
    r.oneShot = start.oneShot;
    r.sourceId = start.sourceId;
    r.sourceName = start.sourceName;
    r.position = start.position;
    Stamp(r);
    Keep(r);
    live_[r.voice] = r;
    return r.voice;
}

// Works on a copy, so live_ still holds the Start record; only its volume follows changes. Started
// at 1 and set to 0.5, a voice's Stop record says 0.5.
void RecordingAudioBackend::Note(AudioRecord::Kind kind, VoiceId voice, float volume) {
    auto it = live_.find(voice);
    if (it == live_.end()) return;
    AudioRecord r = it->second;
    r.kind = kind;
    r.volume = volume;
    Stamp(r);
    Keep(r);
    if (kind == AudioRecord::Kind::Stop) live_.erase(it);
    else if (kind == AudioRecord::Kind::Volume) it->second.volume = volume;
}

void RecordingAudioBackend::Stop(VoiceId voice) {
    auto it = live_.find(voice);
    if (it != live_.end()) Note(AudioRecord::Kind::Stop, voice, it->second.volume);
}

void RecordingAudioBackend::SetPaused(VoiceId voice, bool paused) {
    auto it = live_.find(voice);
    if (it != live_.end())
        Note(paused ? AudioRecord::Kind::Pause : AudioRecord::Kind::Resume, voice, it->second.volume);
}

void RecordingAudioBackend::SetVolume(VoiceId voice, float volume) { Note(AudioRecord::Kind::Volume, voice, volume); }

// Starts already dropped by Keep are missing here.
std::vector<AudioRecord> RecordingAudioBackend::starts() const {
    std::vector<AudioRecord> out;
    for (const auto& r : records_)
        if (r.kind == AudioRecord::Kind::Start) out.push_back(r);
    return out;
}

}  // namespace engine
