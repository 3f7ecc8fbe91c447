/*
 * Tracks each playing voice and how far it has got in real time; the backend is only told to
 * start, stop, pause or change volume. Calls from sources add, drop or pause voices, and Advance
 * moves them on each Present, adding the time since lastReal, dropping finished voices and
 * destroying temporary objects. Voices point at their sources without owning them, so a source
 * must be stopped before it goes away.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/backends/audio_recording/RecordingAudioBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// A sound whose end falls within this of the frame's time has ended.
constexpr double kEndTolerance = 1e-6;

// The same clock that BeginFrame and Present pass to Advance, so lastReal can be subtracted from
// it.
double Now(const AudioSource& source) { return source.gameObject().world().clock().realtimeSinceStartup; }
}  // namespace

// backend_ is never null: it starts as the recorder, and UseBackend ignores a null replacement.
AudioSystem::AudioSystem() : backend_(std::make_unique<RecordingAudioBackend>()) {}

AudioSystem::~AudioSystem() = default;

// Voice ids belong to the backend that issued them, so voices are stopped on the old one before it
// is destroyed and get new ids from the new one. Their elapsed time is kept, so each still ends
// when it would have. With no voices, opening waits for the first Play.
void AudioSystem::UseBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) return;
    for (Voice& v : voices_)
        if (v.backendVoice) backend_->Stop(v.backendVoice);
    backend_ = std::move(backend);
    opened_ = false;
    if (voices_.empty()) return;
    EnsureOpen();
    for (Voice& v : voices_) StartOnBackend(v);
}

bool AudioSystem::EnsureOpen() {
    if (opened_) return true;
    // Set before the attempt, so each backend is opened at most once; a refusal swaps in the
    // recorder and does not retry.
    opened_ = true;
    if (!backend_->Open()) {
        Debug::LogWarning("Audio: the " + std::string(backend_->name()) +
                          " backend cannot play; sounds are recorded instead");
        backend_ = std::make_unique<RecordingAudioBackend>();
    }
    return true;
}

VoiceStart AudioSystem::StartOf(const Voice& v) const {
    const AudioSource& s = *v.source;
    VoiceStart start;
    // A source at 0.8 with a scale of 2 gives 1.6, clamped to 1. Either mute gives 0 while the
    // voice's clock runs on.
    start.volume = s.mute() || allMuted_ ? 0.0f : std::clamp(s.volume() * v.scale, 0.0f, 1.0f);
    start.loop = !v.oneShot && s.loop();
    start.oneShot = v.oneShot;
    start.sourceId = s.GetInstanceID();
    start.sourceName = s.name();
    start.position = s.transform().position();
    return start;
}

// A result of 0 means the backend plays nothing; later backend calls skip such a voice, but it is
// still timed here. backendLoops records what the backend was told, for Advance to compare with
// the source's current setting.
void AudioSystem::StartOnBackend(Voice& v) {
    const VoiceStart start = StartOf(v);
    v.backendVoice = backend_->Start(v.clip, start);
    v.backendLoops = start.loop;
    if (v.backendVoice && (v.paused || appPaused_)) backend_->SetPaused(v.backendVoice, true);
}

void AudioSystem::Play(AudioSource& source, const std::shared_ptr<AudioClip>& clip, float scale, bool oneShot) {
    if (!clip) return;
    if (!oneShot) {
        // Keeps a source to one clip voice: the predicate stops the old one on the backend as it
        // drops it, and leaves one-shots alone.
        std::erase_if(voices_, [&](const Voice& v) {
            if (v.source != &source || v.oneShot) return false;
            if (v.backendVoice) backend_->Stop(v.backendVoice);
            return true;
        });
    }
    EnsureOpen();
    Voice v;
    v.source = &source;
    v.clip = clip;
    v.scale = scale;
    v.oneShot = oneShot;
    v.lastReal = Now(source);
    StartOnBackend(v);
    voices_.push_back(std::move(v));
}

void AudioSystem::Stop(const AudioSource& source) {
    std::erase_if(voices_, [&](const Voice& v) {
        if (v.source != &source) return false;
        if (v.backendVoice) backend_->Stop(v.backendVoice);
        return true;
    });
}

// A voice at 2.0 s with lastReal 10.0, paused at 10.5, is credited up to 2.5 s; resumed at 20.0 it
// counts from there, so the gap adds nothing. Voices already in the wanted state are skipped.
void AudioSystem::SetPaused(const AudioSource& source, bool paused) {
    const double now = Now(source);
    for (Voice& v : voices_) {
        if (v.source != &source || v.paused == paused) continue;
        // Count what played up to now before the voice stops counting (or start counting from now).
        if (paused && !appPaused_) v.elapsed += std::max(0.0, now - v.lastReal);
        v.lastReal = now;
        v.paused = paused;
        // Resuming a source while the whole app is paused keeps the backend voice paused until
        // FollowAppPause lifts it.
        if (v.backendVoice) backend_->SetPaused(v.backendVoice, paused || appPaused_);
    }
}

void AudioSystem::muteAll(bool on) {
    if (allMuted_ == on) return;
    // Must precede the loop, as StartOf reads it to work out each volume.
    allMuted_ = on;
    for (Voice& v : voices_)
        if (v.backendVoice) backend_->SetVolume(v.backendVoice, StartOf(v).volume);
}

void AudioSystem::Refresh(const AudioSource& source) {
    for (Voice& v : voices_) {
        if (v.source != &source) continue;
        if (v.backendVoice) backend_->SetVolume(v.backendVoice, StartOf(v).volume);
        // A clip voice whose loop was switched off ends with the round it is in.
        const double length = v.clip->length();
        // Elapsed grows past the length while looping: 7 s into a 3 s clip becomes 1, leaving 2 s
        // to play. Left at 7, the next Advance would end the voice at once.
        if (!v.oneShot && !source.loop() && length > 0 && v.elapsed >= length) v.elapsed = std::fmod(v.elapsed, length);
    }
}

// Looks only at the source's own pause, so a voice held by the app's pause still counts as
// playing.
bool AudioSystem::IsPlaying(const AudioSource& source) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.source == &source && !v.paused; });
}

float AudioSystem::Time(const AudioSource& source) const {
    for (const Voice& v : voices_) {
        if (v.source != &source || v.oneShot) continue;
        const double length = v.clip->length();
        if (length <= 0) return 0;
        return static_cast<float>(source.loop() ? std::fmod(v.elapsed, length) : std::min(v.elapsed, length));
    }
    return 0;
}

// Voices paused by their own source are passed over: they are already paused on the backend and
// must stay so when the app returns.
void AudioSystem::FollowAppPause(bool paused) {
    if (paused == appPaused_) return;
    appPaused_ = paused;
    for (Voice& v : voices_)
        if (v.backendVoice && !v.paused) backend_->SetPaused(v.backendVoice, paused);
}

void AudioSystem::Advance(double now) {
    for (std::size_t i = 0; i < voices_.size();) {
        Voice& v = voices_[i];
        if (!v.paused && !appPaused_) v.elapsed += std::max(0.0, now - v.lastReal);
        v.lastReal = now;
        const double length = v.clip->length();
        // A clip of length 0 never loops, so it ends at the first Advance even with loop on.
        const bool loops = !v.oneShot && v.source->loop() && length > 0;
        if (!loops && v.elapsed + kEndTolerance >= length) {
            if (v.backendVoice) backend_->Stop(v.backendVoice);
            // Only noted here: destroying the object leads to Stop, which erases from voices_ and
            // must not do so during this loop.
            if (v.source->removesWhenDone()) finished_.emplace_back(const_cast<AudioSource*>(v.source));
            voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Looping was switched on while the backend plays the clip once: go on with a looping start.
        if (loops && !v.backendLoops && v.elapsed + kEndTolerance >= length) {
            // The restart sets backendLoops, so it happens once. Elapsed is not reset; Time wraps
            // it to the length.
            if (v.backendVoice) backend_->Stop(v.backendVoice);
            StartOnBackend(v);
        }
        ++i;
    }
    for (const Ref<AudioSource>& ref : finished_) {
        AudioSource* s = ref.get();
        // A temporary source with another voice still going is kept; that voice's end lists it
        // again.
        const bool busy =
            s && std::any_of(voices_.begin(), voices_.end(), [s](const Voice& v) { return v.source == s; });
        if (s && !busy) Destroy(&s->gameObject());
    }
    finished_.clear();
}

void AudioSystem::BeginFrame(World& world) {
    // Comes before FollowAppPause, because once appPaused_ is set Advance no longer credits the
    // time played up to the pause.
    if (world.paused() && !appPaused_) Advance(world.clock().realtimeSinceStartup);
    FollowAppPause(world.paused());
}

void AudioSystem::Present(World& world) {
    const double now = world.clock().realtimeSinceStartup;
    if (!world.paused() && appPaused_) {
        // Back from the background: the time away did not play.
        for (Voice& v : voices_) v.lastReal = now;
    }
    // Comes before Advance, so while the world is paused Advance adds no playing time and only
    // moves lastReal along.
    FollowAppPause(world.paused());
    Advance(now);
}

}  // namespace engine
