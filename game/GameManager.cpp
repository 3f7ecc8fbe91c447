/*
 * Shows the menu with its stored scores, turns it into a game on the start click, and then drives
 * the game through three routines. COUpdate steers this object every frame, _Start sends a pulse
 * down the chain, and DOCheckLines checks the chain's lines. Awake has to run first, because it
 * finds the camera and body that steering uses. The numbers on screen live in point, shownLast_
 * and shownBest_, and FillScoreLabels can rebuild the labels from them at any moment.
 */
#include "game/GameManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Register.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Fades.h"
#include "engine/tween/Tweens.h"
#include "framework/localization/QELLocalization.h"
#include "framework/localization/R3.h"
#include "game/Util.h"
#include "shell/MoreGameManager.h"

namespace Zelvo::Wibblo {

namespace {
using VeyraEngine::Localization::QELLocalization;
using VeyraEngine::Localization::R3;

constexpr const char* kHaveVideoKey = "_HAVE_VODEO_";
constexpr float kFadeIn = 0.3f;
constexpr float kCountUp = 0.8f, kCountUpDelay = 0.15f;
constexpr float kMenuFadeOut = 1.0f;
constexpr float kHintAlpha = 0.6f, kHintFade = 3.0f, kHintDelay = 1.1f;
constexpr float kPulseGap = 0.01f, kPulseRest = 0.35f;
constexpr float kDegreesPerRadian = 57.2957763671875f;

// Changes only the alpha and keeps the material's own colour; an unset material is skipped.
void SetAlpha(const std::shared_ptr<engine::Material>& material, float alpha) {
    if (material) material->color(material->color().WithAlpha(alpha));
}
}  // namespace

// --- Stored replay flag ----------------------------------------------------------------------------

bool GameManager::haveVideo() const { return engine::PlayerPrefs::GetInt(kHaveVideoKey, 0) == 1; }

void GameManager::haveVideo(bool value) {
    engine::PlayerPrefs::SetInt(kHaveVideoKey, value ? 1 : 0);
    engine::PlayerPrefs::Save();
}

// --- Lifecycle -------------------------------------------------------------------------------------

void GameManager::Awake() {
    engine::World::Current().HoldBack(false);  // the menu: back leaves the app
    engine::Application::targetFrameRate(60);
    engine::Tweens::Init();
    cam = engine::Camera::main();
    rg = GetComponent<engine::Rigidbody2D>();
    // Needs cam, so it comes after the camera lookup.
    MeasurePlayfield();

    if (engine::Text* prompt = textStart.get()) {
        // The prompt's own alpha is the fade's target, so it is read before being set to 0; read
        // afterwards, the prompt would fade from 0 to 0.
        const float alpha = prompt->color().a;
        prompt->color(prompt->color().WithAlpha(0));
        engine::Tweens::Fade(*prompt, alpha, kFadeIn);
    }
    // The fade changes the materials themselves, not one object's copy, which is why
    // OnApplicationQuit puts their alpha back to 1.
    for (const auto* material : {&lineMaterial, &spriteMaterial}) {
        SetAlpha(*material, 0);
        if (*material) engine::Tweens::Fade(*material, 1.0f, kFadeIn);
    }
    for (const auto& group : menu_canvasGroups)
        if (engine::CanvasGroup* g = group.get()) g->alpha(1);
    for (const auto& group : instruction_canvasGroups)
        if (engine::CanvasGroup* g = group.get()) g->alpha(0);
}

void GameManager::Start() {
    // Reset before ShowStoredScores, which prints point along with the stored scores.
    point = 0;
    // After a game the menu counts up to the scores; a run's first menu shows them at once.
    ShowStoredScores(Util::TakeLevelReloaded());
    // The language may be chosen after this start (or by the player later): the labels follow it.
    languageToken_ = QELLocalization::onLanguageChanged.Add([this] { FillScoreLabels(); });
}

void GameManager::OnDestroy() {
    engine::World::Current().HoldBack(false);
    lines_.StopDrawing();
    // The listener holds this controller's pointer, so it must be removed before the object goes.
    // A token of 0 means none is registered.
    if (languageToken_ != 0) QELLocalization::onLanguageChanged.Remove(languageToken_);
    languageToken_ = 0;
}

void GameManager::FillScoreLabels() {
    if (engine::Text* t = textScore.get()) t->text(R3::strings::TxtScoreNum.Format(point).value_or(""));
    if (engine::Text* t = textLastScore.get()) t->text(R3::strings::TxtLastNum.Format(shownLast_).value_or(""));
    if (engine::Text* t = textBestScore.get()) t->text(R3::strings::TxtBestNum.Format(shownBest_).value_or(""));
}

void GameManager::ShowStoredScores(bool countUp) {
    const int last = Util::GetLastScore(), best = Util::GetBestScore();
    shownLast_ = countUp ? 0 : last;
    shownBest_ = countUp ? 0 : best;
    FillScoreLabels();
    // With both scores at 0 there is nothing to count, and the labels already show the final
    // numbers.
    if (!countUp || (last <= 0 && best <= 0)) return;
    // A float from 0 to 1 drives both counts; the tween dies with this controller.
    engine::Tweens::To(
        this, [] { return 0.0f; },
        [this, last, best](float f) {
            // A last score of 40 shows 20 at f = 0.5 and 40 at f = 1. The fields change before the
            // labels are filled, so a language change halfway prints the current count.
            shownLast_ = static_cast<int>(std::lround(f * static_cast<float>(last)));
            shownBest_ = static_cast<int>(std::lround(f * static_cast<float>(best)));
            FillScoreLabels();
        },
        1.0f, kCountUp)
        .SetEase(engine::Ease::OutCubic)
        .SetDelay(kCountUpDelay);
}

// False while a count is still short of a stored score, true once both shown numbers have reached
// theirs.
bool GameManager::ShowsStoredScores() const {
    return shownLast_ == Util::GetLastScore() && shownBest_ == Util::GetBestScore();
}

void GameManager::MeasurePlayfield() {
    const engine::Camera* camera = cam.get();
    // Exact comparison is enough, since it only asks whether the camera's values changed since the
    // last call. This runs every frame of a game and mostly ends here.
    if (!camera || (camera->orthographicSize() == mMeasuredSize && camera->aspect() == mMeasuredAspect)) return;
    mMeasuredSize = camera->orthographicSize();
    mMeasuredAspect = camera->aspect();
    // The orthographic size is half the view's height: size 5 with aspect 0.5 gives a height of 10
    // and a width of 5.
    height = 2 * mMeasuredSize;
    width = height * mMeasuredAspect;
}

void GameManager::OnApplicationQuit() {
    SetAlpha(lineMaterial, 1);
    SetAlpha(spriteMaterial, 1);
    haveVideo(false);
}

// --- Starting a game -------------------------------------------------------------------------------

void GameManager::OnClickedStart() {
    // A second click would add the head to the list again and start the routines twice.
    if (mIsStarted) return;
    mIsStarted = true;
    // Back never leaves a game in play or ending: its score is stored only at the game over.
    engine::World::Current().HoldBack(true);
    for (const auto& group : menu_canvasGroups)
        if (engine::CanvasGroup* g = group.get()) engine::Tweens::Fade(*g, 0.0f, kMenuFadeOut);
    // Two Yoyo loops are one fade in and one fade back, so the hint ends at alpha 0 by itself.
    for (const auto& group : instruction_canvasGroups)
        if (engine::CanvasGroup* g = group.get())
            engine::Tweens::Fade(*g, kHintAlpha, kHintFade).SetDelay(kHintDelay).SetLoops(2, engine::LoopType::Yoyo);

    gameStarting.Invoke();
    // The head's circle enters the list before the first loose circle is made.
    if (Circle* own = GetComponent<Circle>()) listCirles.emplace_back(own);
    if (Circle* first = InstantiateCircle()) first->isOnSnake = false;

    // Routines are started by name, so these strings must match the names registered at the end
    // with t.Routine.
    StartCoroutine("COUpdate");
    StopCoroutine("_Start");
    StartCoroutine("_Start");
    StartCoroutine("DOCheckLines");

    if (Zelvo::Plus::MoreGameManager* more = Zelvo::Plus::MoreGameManager::Instance.get()) more->btnplushide();
}

engine::FrameTask GameManager::_Start() {
    for (;;) {
        co_await engine::NextFrame{};
        // The chain changes during the waits: read its length on every pass.
        for (std::size_t i = 0; i < listCirles.size(); ++i) {
            Circle* c = listCirles[i].get();
            // Circles that are gone or being removed are passed over without a wait, so they leave
            // no gap in the pulse.
            if (!c || c->is_clear) continue;
            c->DOMove();
            // The pointer is not used after this wait, during which the circle may be destroyed;
            // the next turn fetches its own from the list. Twenty circles spend at least 0.2 s on
            // these gaps.
            co_await engine::WaitForSeconds{kPulseGap};
        }
        co_await engine::WaitForSeconds{kPulseRest};
    }
}

// --- Steering --------------------------------------------------------------------------------------

engine::FrameTask GameManager::COUpdate() {
    for (;;) {
        if (engine::Application::isMobilePlatform()) {
            // With no finger down touchPos keeps its last value, so the head goes on toward the
            // last touched point.
            if (engine::Input::touchCount() > 0) {
                const engine::Touch touch = engine::Input::GetTouch(0);
                if (touch.phase != engine::TouchPhase::Canceled) touchPos = touch.position;
            }
        } else {
            const engine::Vector3 mouse = engine::Input::mousePosition();
            touchPos = {mouse.x, mouse.y};
        }
        // Measured before the clamp below, so a resized or turned screen takes effect in the same
        // frame.
        MeasurePlayfield();
        if (const engine::Camera* camera = cam.get()) {
            const engine::Vector3 p = camera->ScreenToWorldPoint({touchPos.x, touchPos.y, 0});
            // The limits are centred on the world origin: a width of 5 keeps x between -2.5 and
            // 2.5. The lift is added after the clamp, so it shifts the range of y as well.
            mousePosition.x = std::clamp(p.x, -width / 2, width / 2);
            mousePosition.y = std::clamp(p.y, -height / 2, height / 2) + kTargetLift;
            mousePosition.z = 0;
        }
        engine::Transform& t = transform();
        const engine::Vector3 at = t.position();
        // Each frame covers the share kSteering of the distance left, so the head slows as it
        // nears the target. The share is per frame, not per second, so the frame rate set in Awake
        // affects the speed.
        t.position({at.x + kSteering * (mousePosition.x - at.x), at.y + kSteering * (mousePosition.y - at.y), 0});
        // Turns after the move, because the angle is taken from the new position.
        DOLookAt();
        co_await engine::NextFrame{};
    }
}

engine::FrameTask GameManager::DOCheckLines() {
    for (;;) {
        co_await engine::NextFrame{};
        lines_.CheckAll();
    }
}

void GameManager::DOLookAt() {
    const engine::Camera* camera = cam.get();
    engine::Rigidbody2D* body = rg.get();
    if (!camera || !body) return;
    const engine::Vector3 target = camera->ScreenToWorldPoint(engine::Input::mousePosition());
    const engine::Vector3 at = transform().position();
    // A target straight above gives atan2(1, 0), about 1.571 radians, which becomes 90 degrees;
    // one to the right gives 0.
    body->rotation(std::atan2(target.y - at.y, target.x - at.x) * kDegreesPerRadian);
}

// --- Registration ----------------------------------------------------------------------------------

namespace {
const bool registered = engine::RegisterComponent<GameManager, engine::MonoBehaviour>(
    "Zelvo.Wibblo.GameManager", "Zelvo.Wibblo", [](auto& t) {
        t.Field("circleTemplate", &GameManager::circleTemplate);
        t.Field("menu_canvasGroups", &GameManager::menu_canvasGroups);
        t.Field("instruction_canvasGroups", &GameManager::instruction_canvasGroups);
        t.Field("spriteMaterial", &GameManager::spriteMaterial);
        t.Field("lineMaterial", &GameManager::lineMaterial);
        t.Field("textScore", &GameManager::textScore);
        t.Field("textLastScore", &GameManager::textLastScore);
        t.Field("textBestScore", &GameManager::textBestScore);
        t.Field("textStart", &GameManager::textStart);
        t.Property("haveVideo", "bool");
        t.Method("OnClickedStart", &GameManager::OnClickedStart);
        t.Method("InstantiateCircle", &GameManager::InstantiateCircle);
        t.Method("changeColor", &GameManager::changeColor);
        t.Method("ShowAds", &GameManager::ShowAds);
        t.Method("NewEvent", &GameManager::NewEvent);
        // Renaming a routine here means changing the strings in OnClickedStart too.
        t.Routine("_Start", &GameManager::_Start);
        t.Routine("COUpdate", &GameManager::COUpdate);
        t.Routine("DOCheckLines", &GameManager::DOCheckLines);
    });
}  // namespace

}  // namespace Zelvo::Wibblo
