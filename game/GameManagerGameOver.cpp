// GameManager: the two game-over paths, and the reports made at a game over (ads, theme colour,
// analytics).
#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/plugins/Plugins.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Fades.h"
#include "engine/tween/Tweens.h"
#include "game/ColorManager.h"
#include "game/GameManager.h"
#include "game/NewBestPop.h"
#include "game/Sound.h"
#include "game/Util.h"
#include "shell/IAD.h"
#include "shell/ScoreBook.h"

namespace Zelvo::Wibblo {

namespace {
constexpr const char* kGameCounterKey = "Startstimes";
constexpr float kShake = 2.0f, kMaterialFadeOut = 0.3f;
constexpr float kLineWidthPerScale = 0.05f;  // 0.1 at the head's normal scale (1, 1)

engine::Tween ShakeHard(engine::Transform& t) { return engine::Tweens::ShakeScale(t, kShake, 1.0f, 10, 90.0f, true); }
}  // namespace

// --- Entry points ----------------------------------------------------------------------------------

void GameManager::GameOver(Circle* circleOther) {
    const engine::Ref<Circle> other(circleOther);
    DOGameOver();
    if (Circle* c = other.get()) ShakeHard(c->transform());
}

void GameManager::GameOver(engine::LineRenderer& line) { DOGameOver(line); }

void GameManager::DOGameOver() {
    ShowAds();
    changeColor();
    StopTheGame();
    DOShakeGameOver(transform());
}

void GameManager::DOGameOver(engine::LineRenderer& line) {
    const engine::Ref<engine::LineRenderer> crossing(&line);
    ShowAds();
    StopTheGame();
    if (engine::LineRenderer* l = crossing.get()) DOShakeGameOver(transform(), *l);
    else DOShakeGameOver(transform());
    NewEvent();
}

// Fail sound, everything in motion stopped, scores stored, the head back to its normal scale.
void GameManager::StopTheGame() {
    if (Sound* sound = Sound::instance.get()) sound->PlayFailSound();
    // Steering and the pulse stop; the lines go on following their circles through the ending.
    StopCoroutine("COUpdate");
    StopCoroutine("_Start");
    engine::Tweens::KillAll(false);
    CancelInvoke();
    const bool newBest = point > 0 && point > Util::GetBestScore();
    Zelvo::Plus::ScoreBook::Record(point);  // saved with the scores just below
    Util::SetLastScore(point);
    transform().localScale({1, 1, 1});
    // The head hears no more contacts and stops lines: its shake must not eat a circle or end
    // the game a second time during the ending.
    if (Circle* own = head())
        if (engine::Collider2D* c = own->_collider.get()) c->enabled(false);
    // After the kill above, which would stop its pop.
    if (newBest)
        if (NewBestPop* pop = NewBestPop::instance.get()) pop->Celebrate();
}

Circle* GameManager::head() const { return GetComponent<Circle>(); }

// --- The ending ------------------------------------------------------------------------------------

void GameManager::DOShakeGameOver(engine::Transform& t) {
    ShakeHard(t).OnComplete([this] { FadeOutAndReload(); });
}

void GameManager::DOShakeGameOver(engine::Transform& t, engine::LineRenderer& line) {
    const engine::Ref<engine::LineRenderer> crossing(&line);
    ShakeHard(t)
        .OnUpdate([&t, crossing] {
            engine::LineRenderer* l = crossing.get();
            if (!l) return;
            const engine::Vector3 s = t.localScale();
            const float w = (kLineWidthPerScale * 2 * s.x + kLineWidthPerScale * 2 * s.y) / 2;
            l->startWidth(w);
            l->endWidth(w);
        })
        .OnComplete([this] { FadeOutAndReload(); });
}

void GameManager::FadeOutAndReload() {
    if (lineMaterial) engine::Tweens::Fade(lineMaterial, 0.0f, kMaterialFadeOut);
    if (spriteMaterial)
        engine::Tweens::Fade(spriteMaterial, 0.0f, kMaterialFadeOut).OnComplete([] { Util::ReloadLevel(); });
    else Util::ReloadLevel();
}

// --- Reports ---------------------------------------------------------------------------------------

void GameManager::changeColor() {
    if (ColorManager* colors = ColorManager::Instance.get()) colors->mainColorChange();
    engine::Debug::Log("战斗结束变色");
}

void GameManager::ShowAds() {
    if (Zelvo::Plus::IAD* ads = Zelvo::Plus::IAD::IADs.get()) ads->ShowInterstitialAd();
}

void GameManager::NewEvent() {
    try {
        const int n = engine::PlayerPrefs::GetInt(kGameCounterKey, 0);
        const std::string name = "Start" + std::to_string(n);
        Startstimes = n + 1;
        engine::Plugins::analytics().LogEvent(name, name, 1.0);
        // Saved with the event: an app killed during the ending must not send this name again.
        engine::PlayerPrefs::SetInt(kGameCounterKey, Startstimes);
        engine::PlayerPrefs::Save();
    } catch (const std::exception& e) {
        engine::Debug::Log(std::string("Analytics report of the finished game failed: ") + e.what(), this);
    }
}

}  // namespace Zelvo::Wibblo
