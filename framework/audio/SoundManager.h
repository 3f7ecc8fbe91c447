#pragma once
// The framework's sound manager: background music from a track list (one stored track on repeat,
// or the tracks one after the other), sound effects, and four stored settings (music and effects
// on or off, their volumes) that last until the app quits. Its two audio sources are scene
// objects it makes on demand; a scene change announced by the facade destroys them.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "framework/core/Singleton.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Slider;
class Toggle;
}  // namespace engine

namespace VeyraEngine {

class SoundManager : public DesignPatterns::Singleton<SoundManager> {
public:
    // Index into musics of the track being played.
    static inline std::int32_t CurrentMusicIndex = 0;

    // Scene-set.
    std::vector<std::shared_ptr<engine::AudioClip>> musics;  // empty counts as absent
    bool isPlayingOnAwake = false;
    bool isLoop = true;  // false: the tracks play one after the other

    SoundManager() = default;
    SoundManager(const SoundManager& other);

    // --- Settings ------------------------------------------------------------------------------------
    static float MusicVolume();
    static void MusicVolume(float volume);
    static float EffectVolume();
    static void EffectVolume(float volume);
    static bool IsPlayingMusic();
    static bool IsPlayingEffect();
    static int MusicCount();
    // The music source's clip while music plays; nullptr otherwise.
    static std::shared_ptr<engine::AudioClip> CurrentMusic();
    // Changing it leaves the loop flag of an existing music source alone.
    static bool Loop();
    static void Loop(bool loop);
    // Connects a settings screen; widgets that are null are skipped. Each widget shows its value
    // before its handler is added, so the initial values call no handler.
    static void AddListeners(engine::Toggle* musicToggle, engine::Slider* musicSlider, engine::Toggle* effectToggle,
                             engine::Slider* effectSlider);

    // --- Music ---------------------------------------------------------------------------------------
    // Loop mode: the stored track on repeat. Sequence mode: one more sequence from CurrentMusicIndex.
    static void PlayMusic();
    static void PlayMusic(std::int32_t index);
    static void AddMusic(std::shared_ptr<engine::AudioClip> clip);
    static void StopMusic();
    static void PauseMusic();
    static void ResumeMusic();
    // Reorders the tracks; the one playing goes on.
    static void ShuffleMusics();

    // --- Effects -------------------------------------------------------------------------------------
    // Once over whatever plays, at the effect volume.
    static void PlayEffect(const std::shared_ptr<engine::AudioClip>& clip);
    // Once at `position`, at full volume (the effect volume does not apply).
    static void PlayEffect(const std::shared_ptr<engine::AudioClip>& clip, engine::Vector3 position);

    // The sources, for inspection; empty until made, and after a scene change.
    engine::AudioSource* musicSource() const;
    engine::AudioSource* effectSource() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static const bool registered_;
    static const bool helperHooked_;

    bool HasMusic() const;
    void HasMusic(bool on);
    bool HasEffect() const;
    void HasEffect(bool on);
    void DOOnMusic();
    void DOOffMusic();
    void DOOnEffects();
    void DOOffEffects();
    void AddMusicSource();
    void AddEffectSource();
    // Both sources go when the facade announces a scene change (one handler for both).
    void DestroySourcesOnSceneChange();
    engine::AudioSource* MakeSource(const char* objectName);
    void PlayStoredTrack();
    engine::FrameTask AutoPlay();

    engine::Ref<engine::AudioSource> mSonoreEffectSource;
    engine::Ref<engine::AudioSource> mMusicSource;
    engine::Event<>::Token mSceneChangedToken = 0;
};

}  // namespace VeyraEngine
