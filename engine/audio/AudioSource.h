#pragma once
// Plays a clip on its scene object: one clip voice (Play, Pause, UnPause, Stop) and any number of
// overlapping one-shots. Volume and mute apply to all of them; a muted source keeps playing
// silently. Sound plays in real time, so a time scale of 0 does not stop it.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

namespace engine {

class AudioClip;
class AudioSystem;

class AudioSource final : public Behaviour {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void clip(std::shared_ptr<AudioClip> c) { clip_ = std::move(c); }
    float volume() const { return volume_; }
    void volume(float v);  // clamped to 0..1
    bool loop() const { return loop_; }
    void loop(bool on);
    bool mute() const { return mute_; }
    void mute(bool on);
    bool playOnAwake() const { return playOnAwake_; }
    void playOnAwake(bool on) { playOnAwake_ = on; }

    // Starts the clip from the beginning (the clip voice only; one-shots go on).
    void Play();
    // Pause and UnPause act on the clip voice and the one-shots; Stop ends them all.
    void Pause();
    void UnPause();
    void Stop();
    // Plays `clip` once over whatever plays, at volume x volumeScale.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
    // Some voice of this source plays and is not paused.
    bool isPlaying() const;
    // Seconds into the clip voice (0 when it does not play).
    float time() const;

    // Plays `clip` at `position` on a temporary scene object that removes itself when the clip ends.
    static void PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vector3 position, float volume = 1.0f);

    // The temporary source of PlayClipAtPoint: destroys its object once nothing plays.
    bool removesWhenDone() const { return removeWhenDone_; }

protected:
    void OnEnableInternal() override;
    void OnDisableInternal() override;
    void OnDestroyInternal() override;

private:
    AudioSystem& System() const;
    bool CanPlay() const;

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    bool removeWhenDone_ = false;
    static const bool registered_;
};

}  // namespace engine
