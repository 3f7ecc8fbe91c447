/*
 * Holds a source's settings and turns calls on it into calls on its world's AudioSystem, which
 * keeps the actual voices. Starting a sound first passes CanPlay, while the volume, loop and mute
 * setters store their value and then refresh voices already playing. Disabling and destroying both
 * stop every voice, so the system is not left pointing at a source that is gone.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Register.h"

namespace engine {

// Runs at static initialisation. removeWhenDone_ is not registered as a field; PlayClipAtPoint
// sets it in code.
const bool AudioSource::registered_ =
    RegisterComponent<AudioSource, Behaviour>("engine.AudioSource", "engine", [](auto& t) {
        t.Field("clip", &AudioSource::clip_);
        t.Field("volume", &AudioSource::volume_);
        t.Field("loop", &AudioSource::loop_);
        t.Field("mute", &AudioSource::mute_);
        t.Field("playOnAwake", &AudioSource::playOnAwake_);
    });

// A copy plays nothing yet and is an ordinary source.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip_(other.clip_),
      volume_(other.volume_),
      loop_(other.loop_),
      mute_(other.mute_),
      playOnAwake_(other.playOnAwake_) {}

AudioSystem& AudioSource::System() const { return gameObject().world().GetSystem<AudioSystem>(); }

void AudioSource::volume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    // NaN compares false with both bounds and so passes through clamp; only NaN differs from
    // itself.
    if (!(v == v)) volume_ = 0;  // NaN
    System().Refresh(*this);
}

void AudioSource::loop(bool on) {
    loop_ = on;
    System().Refresh(*this);
}

void AudioSource::mute(bool on) {
    mute_ = on;
    System().Refresh(*this);
}

// A switched-off source or one on an inactive object stays silent, as it would stop at once.
bool AudioSource::CanPlay() const {
    // Templates are refused without the warning below.
    if (gameObject().isTemplate()) return false;
    if (isActiveAndEnabled()) return true;
    Debug::LogWarning("A disabled audio source cannot play", this);
    return false;
}

void AudioSource::Play() {
    if (!clip_ || !CanPlay()) return;
    // Also resumes this source's paused one-shots, which Play itself leaves alone.
    System().SetPaused(*this, false);
    System().Play(*this, clip_, 1.0f, false);
}

void AudioSource::Pause() { System().SetPaused(*this, true); }
void AudioSource::UnPause() { System().SetPaused(*this, false); }
void AudioSource::Stop() { System().Stop(*this); }

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip || !CanPlay()) return;
    // A negative or NaN scale fails the comparison and becomes 0: the voice still runs its length,
    // silently.
    System().Play(*this, clip, volumeScale > 0 ? volumeScale : 0.0f, true);
}

bool AudioSource::isPlaying() const { return System().IsPlaying(*this); }
float AudioSource::time() const { return System().Time(*this); }

void AudioSource::PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vector3 position, float volume) {
    if (!World::HasCurrent()) return;
    GameObject* go = GameObject::Create("One shot audio");
    go->transform().position(position);
    // clip_ is still null while the component is added, so OnEnableInternal cannot start it early;
    // the explicit Play comes after the volume is set.
    auto* source = go->AddComponent<AudioSource>();
    source->playOnAwake_ = false;
    source->removeWhenDone_ = true;
    source->clip_ = clip;
    source->volume(volume);
    // With no clip no voice would start, and so none would end to have the object removed.
    if (!clip) {
        Destroy(go);
        return;
    }
    source->Play();
}

void AudioSource::OnEnableInternal() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisableInternal() { Stop(); }
void AudioSource::OnDestroyInternal() { Stop(); }

}  // namespace engine
