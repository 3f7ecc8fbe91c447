/*
 * Plays background music and one-shot effects through two audio sources made on demand. The static
 * calls look the manager up through Manager(), and without a running world they do nothing or
 * return a default. Switches, volumes and a track index are kept in PlayerPrefs, so a newly made
 * source can pick up the stored volume. Music runs either as one stored track or as the AutoPlay
 * coroutine stepping through the list, depending on isLoop. A scene change destroys both sources,
 * so code that plays must first make or check its source.
 */
#include "framework/audio/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/WorldStatics.h"
#include "engine/data/Register.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/core/Helper.h"
#include "framework/core/ListExtensions.h"
#include "framework/core/Veyra.h"

namespace VeyraEngine {

// The running world's, not the process's: a watched replay's world has its own.
namespace {
const bool kPerWorld = engine::WorldStatics::Register(SoundManager::CurrentMusicIndex);
}  // namespace

namespace {

// These keys name the stored settings: changing one orphans the value saved under the old key, and
// reads fall back to the default.
constexpr std::string_view MusicOnPref = "___MUSIC_ON___";
constexpr std::string_view EffectOnPref = "___EFFECT_ON___";
constexpr std::string_view MusicVolumePref = "___MUSIC_VOLUME___";
constexpr std::string_view EffectVolumePref = "___EFFECT_VOLUME___";
constexpr std::string_view CurrentMusicPref = "___CURRENT_MUSIC___";
// Serves both as the fallback when nothing is stored and as the value written back on quit.
constexpr float kDefaultVolume = 0.5f;

// The instance while a world runs; nullptr otherwise (static calls then do nothing).
SoundManager* Manager() { return engine::World::HasCurrent() ? SoundManager::Instance() : nullptr; }

}  // namespace

const bool SoundManager::registered_ = engine::RegisterComponent<SoundManager, engine::MonoBehaviour>(
    "VeyraEngine.SoundManager", "VeyraEngine", [](auto& t) {
        t.Field("musics", &SoundManager::musics);
        t.Field("isPlayingOnAwake", &SoundManager::isPlayingOnAwake);
        t.Field("isLoop", &SoundManager::isLoop);
        t.Property("MusicVolume", "float");
        t.Property("EffectVolume", "float");
        t.Property("Loop", "bool");
    });

// Helper's sound buttons play through the manager, which PlayEffect finds or creates.
const bool SoundManager::helperHooked_ = [] {
    // PlayEffect has two overloads; the lambda settles on the one without a position. It is
    // installed during static initialisation, before any manager exists, and looks the manager up
    // when a sound is played.
    Helper::playEffect = [](const std::shared_ptr<engine::AudioClip>& clip) { PlayEffect(clip); };
    return true;
}();

// A copy gets its own sources when it needs them.
SoundManager::SoundManager(const SoundManager& other)
    : Singleton(other), musics(other.musics), isPlayingOnAwake(other.isPlayingOnAwake), isLoop(other.isLoop) {}

// Null before the source is first made and again after a scene change has destroyed it, so callers
// must check.
engine::AudioSource* SoundManager::musicSource() const { return mMusicSource.get(); }
engine::AudioSource* SoundManager::effectSource() const { return mSonoreEffectSource.get(); }

// --- Lifecycle ---------------------------------------------------------------------------------------

void SoundManager::Awake() {
    AddMusicSource();
    AddEffectSource();
    // Stays silent if the music switch is off or the list is empty, since PlayMusic checks both.
    if (isPlayingOnAwake) PlayMusic();
}

void SoundManager::OnDestroy() {
    Veyra::onSceneChanged.Remove(mSceneChangedToken);
    // Zero means not subscribed, which is what DestroySourcesOnSceneChange tests before it
    // subscribes.
    mSceneChangedToken = 0;
}

void SoundManager::OnApplicationPause(bool paused) {
    if (paused) {
        // Pausing leaves the stored switch alone, so ResumeMusic finds the same setting when the
        // application comes back.
        PauseMusic();
    } else {
        ResumeMusic();
    }
}

// The on/off and volume settings last across scene loads and background periods, not across a quit.
void SoundManager::OnApplicationQuit() {
    // The current track index is not reset here, so unlike these four settings it outlasts a quit.
    engine::PlayerPrefs::SetInt(MusicOnPref, 1);
    engine::PlayerPrefs::SetInt(EffectOnPref, 1);
    engine::PlayerPrefs::SetFloat(MusicVolumePref, kDefaultVolume);
    engine::PlayerPrefs::SetFloat(EffectVolumePref, kDefaultVolume);
}

// --- Settings ----------------------------------------------------------------------------------------

float SoundManager::MusicVolume() {
    // Reads the preference without going through Manager(), so asking for the volume does not need
    // an instance.
    return engine::World::HasCurrent() ? engine::PlayerPrefs::GetFloat(MusicVolumePref, kDefaultVolume)
                                       : kDefaultVolume;
}

void SoundManager::MusicVolume(float volume) {
    SoundManager* manager = Manager();
    if (!manager) return;
    // Stored even when there is no source at the moment: AddMusicSource reads this value when it
    // makes one, so the change is not lost.
    engine::PlayerPrefs::SetFloat(MusicVolumePref, volume);
    if (engine::AudioSource* source = manager->mMusicSource.get()) source->volume(volume);
}

float SoundManager::EffectVolume() {
    return engine::World::HasCurrent() ? engine::PlayerPrefs::GetFloat(EffectVolumePref, kDefaultVolume)
                                       : kDefaultVolume;
}

void SoundManager::EffectVolume(float volume) {
    SoundManager* manager = Manager();
    if (!manager) return;
    engine::PlayerPrefs::SetFloat(EffectVolumePref, volume);
    if (engine::AudioSource* source = manager->mSonoreEffectSource.get()) source->volume(volume);
}

bool SoundManager::IsPlayingMusic() {
    const SoundManager* manager = Manager();
    // The source is tested before use because the manager outlives it across scene changes.
    return manager && manager->mMusicSource && manager->mMusicSource->isPlaying();
}

bool SoundManager::IsPlayingEffect() {
    const SoundManager* manager = Manager();
    return manager && manager->mSonoreEffectSource && manager->mSonoreEffectSource->isPlaying();
}

int SoundManager::MusicCount() {
    const SoundManager* manager = Manager();
    return manager ? static_cast<int>(manager->musics.size()) : 0;
}

std::shared_ptr<engine::AudioClip> SoundManager::CurrentMusic() {
    // A true result has already established both the manager and its source, so the next line can
    // use them unchecked. When no music is playing the answer is nullptr.
    if (!IsPlayingMusic()) return nullptr;
    return Instance()->mMusicSource->clip();
}

bool SoundManager::Loop() {
    const SoundManager* manager = Manager();
    return manager && manager->isLoop;
}

void SoundManager::Loop(bool loop) {
    if (SoundManager* manager = Manager()) manager->isLoop = loop;
}

void SoundManager::AddListeners(engine::Toggle* musicToggle, engine::Slider* musicSlider, engine::Toggle* effectToggle,
                                engine::Slider* effectSlider) {
    SoundManager* manager = Manager();
    if (!manager) return;
    if (musicToggle) {
        // The toggle is set before the listener is added, so showing the current state does not
        // itself call DOOnMusic and start a track. HasMusic() is also false for an empty list, so
        // the toggle then shows off even if the stored switch is on.
        musicToggle->isOn(manager->HasMusic());
        musicToggle->onValueChanged().Add([](bool on) {
            // The manager is looked up when the toggle changes rather than captured, so a toggle
            // that outlives it holds no dangling pointer.
            if (SoundManager* m = Manager()) on ? m->DOOnMusic() : m->DOOffMusic();
        });
    }
    if (effectToggle) {
        effectToggle->isOn(manager->HasEffect());
        effectToggle->onValueChanged().Add([](bool on) {
            if (SoundManager* m = Manager()) on ? m->DOOnEffects() : m->DOOffEffects();
        });
    }
    if (musicSlider) {
        // As with the toggles, the stored value goes in before the listener, so setting up the
        // slider does not write the preference back.
        musicSlider->value(MusicVolume());
        musicSlider->onValueChanged().Add([](float value) { MusicVolume(value); });
    }
    if (effectSlider) {
        effectSlider->value(EffectVolume());
        effectSlider->onValueChanged().Add([](float value) { EffectVolume(value); });
    }
}

// --- Music -------------------------------------------------------------------------------------------

void SoundManager::PlayMusic() {
    SoundManager* manager = Manager();
    // HasMusic() also rejects an empty list; PlayStoredTrack and AutoPlay index into musics and
    // rely on that.
    if (!manager || !manager->HasMusic()) return;
    // A scene change may have destroyed the source since the last call, so it is made again here
    // before either mode uses it.
    manager->AddMusicSource();
    if (!manager->isLoop) {
        // An earlier sequence is not stopped: each call starts one more.
        manager->StartCoroutine(manager->AutoPlay());
        return;
    }
    manager->PlayStoredTrack();
}

void SoundManager::PlayStoredTrack() {
    // Starts from the stored index, whereas AutoPlay carries on from the one in memory. With three
    // tracks, a stored 2 plays the last and a stored 5 falls back to 0. PlayMusic must already
    // have ensured a source and a non-empty list.
    CurrentMusicIndex = engine::PlayerPrefs::GetInt(CurrentMusicPref, 0);
    // A negative index (bad stored data) plays the first track, like one past the end.
    if (CurrentMusicIndex < 0 || CurrentMusicIndex >= static_cast<std::int32_t>(musics.size())) CurrentMusicIndex = 0;
    mMusicSource->clip(musics[static_cast<std::size_t>(CurrentMusicIndex)]);
    mMusicSource->Play();
}

engine::FrameTask SoundManager::AutoPlay() {
    for (;;) {
        // Checked again on every round because the switch can be turned off during the wait. The
        // index has already moved on by then: switched off during track 1, the sequence wakes,
        // stores 2 and ends.
        if (!HasMusic()) {
            engine::PlayerPrefs::SetInt(CurrentMusicPref, CurrentMusicIndex);
            co_return;
        }
        // A scene change destroyed the source during the wait: the sequence ends with it, as loop
        // mode's music does; the next PlayMusic starts again.
        if (!mMusicSource) co_return;
        // This is also how the list wraps: after the last of three tracks the index is 3 and
        // becomes 0.
        if (CurrentMusicIndex < 0 || CurrentMusicIndex >= static_cast<std::int32_t>(musics.size()))
            CurrentMusicIndex = 0;
        // The reference is used only up to the wait. Afterwards the track is looked up again by
        // index, so AddMusic may grow the vector meanwhile without leaving a dangling reference in
        // use.
        const std::shared_ptr<engine::AudioClip>& track = musics[static_cast<std::size_t>(CurrentMusicIndex)];
        mMusicSource->clip(track);
        mMusicSource->Play();
        // The clip's length, not the source's state, decides when the next track starts. A null
        // track waits zero seconds and is passed over.
        co_await engine::WaitForSeconds{track ? track->length() : 0.0f};
        ++CurrentMusicIndex;
    }
}

void SoundManager::PlayMusic(std::int32_t index) {
    if (!engine::World::HasCurrent()) return;
    // Both copies are set before playing because the two modes read different ones: AutoPlay the
    // variable, PlayStoredTrack the preference. The index is not checked here; out of range, it
    // becomes 0 when a track is picked.
    CurrentMusicIndex = index;
    engine::PlayerPrefs::SetInt(CurrentMusicPref, index);
    PlayMusic();
}

void SoundManager::AddMusic(std::shared_ptr<engine::AudioClip> clip) {
    // Adding a clip does not start playback. A list that was empty begins to sound at the next
    // PlayMusic.
    if (SoundManager* manager = Manager()) manager->musics.push_back(std::move(clip));
}

void SoundManager::StopMusic() {
    const SoundManager* manager = Manager();
    // With the switch off there is nothing to do here, as DOOffMusic has already stopped the
    // source.
    if (manager && manager->HasMusic() && manager->mMusicSource) manager->mMusicSource->Stop();
}

void SoundManager::PauseMusic() {
    const SoundManager* manager = Manager();
    if (manager && manager->HasMusic() && manager->mMusicSource) manager->mMusicSource->Pause();
}

void SoundManager::ResumeMusic() {
    const SoundManager* manager = Manager();
    if (manager && manager->HasMusic() && manager->mMusicSource) manager->mMusicSource->UnPause();
}

void SoundManager::ShuffleMusics() {
    SoundManager* manager = Manager();
    if (!manager || !manager->HasMusic()) return;
    manager->AddMusicSource();
    // Reorders the list but not the index, so the same index may now name another track. The clip
    // already on the source is left as it is.
    Extensions::ListExtensions::Shuffle(manager->musics);
}

// --- Effects -----------------------------------------------------------------------------------------

void SoundManager::PlayEffect(const std::shared_ptr<engine::AudioClip>& clip) {
    SoundManager* manager = Manager();
    if (!manager || !manager->HasEffect()) return;
    // Makes the source again if a scene change destroyed it, with the stored effect volume.
    manager->AddEffectSource();
    manager->mSonoreEffectSource->PlayOneShot(clip);
}

void SoundManager::PlayEffect(const std::shared_ptr<engine::AudioClip>& clip, engine::Vector3 position) {
    SoundManager* manager = Manager();
    if (!manager || !manager->HasEffect()) return;
    manager->AddEffectSource();
    // Plays at the fixed volume 1, so EffectVolume does not scale positioned sounds; the effect
    // switch above still silences them.
    engine::AudioSource::PlayClipAtPoint(clip, position, 1.0f);
}

// --- Switches ----------------------------------------------------------------------------------------

bool SoundManager::HasMusic() const { return !musics.empty() && engine::PlayerPrefs::GetInt(MusicOnPref, 1) != 0; }

// Goes through the same calls as the toggle, so setting this also starts or stops the music and
// not just the stored value.
void SoundManager::HasMusic(bool on) { on ? DOOnMusic() : DOOffMusic(); }

// A missing preference counts as on. Unlike music, effects need no list, because the caller brings
// the clip.
bool SoundManager::HasEffect() const { return engine::PlayerPrefs::GetInt(EffectOnPref, 1) != 0; }

void SoundManager::HasEffect(bool on) { on ? DOOnEffects() : DOOffEffects(); }

void SoundManager::DOOnMusic() {
    // The switch must be stored first: PlayMusic asks HasMusic() and would return at once if it
    // still read 0.
    engine::PlayerPrefs::SetInt(MusicOnPref, 1);
    PlayMusic();
}

void SoundManager::DOOffMusic() {
    engine::PlayerPrefs::SetInt(MusicOnPref, 0);
    // Silences the current track at once. An AutoPlay sequence that is waiting notices the stored
    // 0 when it wakes, and ends there.
    if (mMusicSource) mMusicSource->Stop();
}

void SoundManager::DOOnEffects() { engine::PlayerPrefs::SetInt(EffectOnPref, 1); }

// Stops new effects from starting; those already sounding play on, since no source is touched.
void SoundManager::DOOffEffects() { engine::PlayerPrefs::SetInt(EffectOnPref, 0); }

// --- Sources -----------------------------------------------------------------------------------------

engine::AudioSource* SoundManager::MakeSource(const char* objectName) {
    engine::GameObject* go = engine::GameObject::Create(objectName);
    auto* source = go->AddComponent<engine::AudioSource>();
    source->playOnAwake(false);
    // Every source is made here, so the first one also sets up the clean-up for both.
    DestroySourcesOnSceneChange();
    return source;
}

void SoundManager::AddMusicSource() {
    // The reference is also empty once its source has been destroyed, so this same check covers
    // first use and the first use after a scene change.
    if (mMusicSource) return;
    engine::AudioSource* source = MakeSource("Music Audio Source");
    source->loop(isLoop);
    source->volume(MusicVolume());
    mMusicSource = source;
}

void SoundManager::AddEffectSource() {
    if (mSonoreEffectSource) return;
    engine::AudioSource* source = MakeSource("Effect Audio Source");
    source->volume(EffectVolume());
    mSonoreEffectSource = source;
}

void SoundManager::DestroySourcesOnSceneChange() {
    // One subscription serves both sources, however often they are made again; without this check
    // each new source would add another callback.
    if (mSceneChangedToken != 0) return;
    // Captures a Ref, not a bare this, so a callback that fires after the manager is gone returns
    // early.
    mSceneChangedToken = Veyra::onSceneChanged.Add([self = engine::Ref<SoundManager>(this)] {
        if (!self) return;
        for (engine::AudioSource* source : {self->mMusicSource.get(), self->mSonoreEffectSource.get()})
            if (source) engine::Destroy(&source->gameObject());
    });
}

}  // namespace VeyraEngine
