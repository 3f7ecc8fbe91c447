/*
 * Decides at creation whether to ask the player for a rating, using one integer kept in
 * PlayerPrefs. Awake clears the popup's opacity, binds the three buttons, then calls Request,
 * which either advances the count and switches the object off or fades the popup in. Each button
 * handler ends in Answer, which stores the next count and fades the popup out.
 */
#include "framework/ui/RateUsManager.h"

#include "engine/core/GameObject.h"
#include "engine/data/Register.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/CanvasGroupExtensions.h"

namespace VeyraEngine {

namespace {
constexpr int kNeverAgain = -1;
constexpr float kFadeSeconds = 1;
}  // namespace

const bool RateUsManager::registered_ = engine::RegisterComponent<RateUsManager, engine::MonoBehaviour>(
    "VeyraEngine.RateUsManager", "VeyraEngine", [](auto& t) {
        t.Field("NumberOfLevelPlayedToShowRateUs", &RateUsManager::NumberOfLevelPlayedToShowRateUs);
        t.Field("iOSURL", &RateUsManager::iOSURL);
        t.Field("ANDROIDURL", &RateUsManager::ANDROIDURL);
        t.Field("btnYes", &RateUsManager::btnYes);
        t.Field("btnLater", &RateUsManager::btnLater);
        t.Field("btnNever", &RateUsManager::btnNever);
        t.Field("popupCanvasGroup", &RateUsManager::popupCanvasGroup);
    });

// Members are copied by hand, so a new field has to be added here too. The settings key is copied
// although it is not registered as a field.
RateUsManager::RateUsManager(const RateUsManager& other)
    : engine::MonoBehaviour(other),
      NumberOfLevelPlayedToShowRateUs(other.NumberOfLevelPlayedToShowRateUs),
      iOSURL(other.iOSURL),
      ANDROIDURL(other.ANDROIDURL),
      btnYes(other.btnYes),
      btnLater(other.btnLater),
      btnNever(other.btnNever),
      popupCanvasGroup(other.popupCanvasGroup),
      NUM_OF_LEVEL_PLAYED(other.NUM_OF_LEVEL_PLAYED) {}

void RateUsManager::Awake() {
    if (engine::CanvasGroup* popup = popupCanvasGroup.get()) popup->alpha(0);
    AddListeners();
    Request();
}

void RateUsManager::Request() {
    const int count = engine::PlayerPrefs::GetInt(NUM_OF_LEVEL_PLAYED, 0);
    if (count == kNeverAgain) {
        gameObject().SetActive(false);
        return;
    }
    // With the default of 2, a stored 0 becomes 1 and the object is switched off; the next
    // creation finds 1, and 1 + 1 < 2 fails, so the popup shows. The count is not advanced then,
    // so an unanswered popup returns at the next creation.
    if (count + 1 < NumberOfLevelPlayedToShowRateUs) {
        engine::PlayerPrefs::SetInt(NUM_OF_LEVEL_PLAYED, count + 1);
        gameObject().SetActive(false);
    } else {
        PromptPopup();
    }
    engine::PlayerPrefs::Save();
}

void RateUsManager::AddListeners() {
    const auto bind = [this](const engine::Ref<engine::Button>& button, void (RateUsManager::*handler)()) {
        if (!button) return;
        // The Ref is tested at click time, so the handler is skipped once the manager is gone.
        button->onClick().Add([self = engine::Ref<RateUsManager>(this), handler] {
            if (self) (self.get()->*handler)();
        });
    };
    bind(btnYes, &RateUsManager::OnClickedYes);
    bind(btnLater, &RateUsManager::OnClickedLater);
    bind(btnNever, &RateUsManager::OnClickedNever);
}

void RateUsManager::PromptPopup() {
    if (engine::CanvasGroup* popup = popupCanvasGroup.get())
        Extensions::CanvasGroupExtensions::DOFadeIn(*popup, kFadeSeconds)->Start();
}

void RateUsManager::HidePopup() {
    if (engine::CanvasGroup* popup = popupCanvasGroup.get())
        Extensions::CanvasGroupExtensions::DOFadeOut(*popup, kFadeSeconds)->Start();
}

void RateUsManager::OnClickedYes() { Answer(kNeverAgain); }
// Zero restarts the count, so with the default of 2 one creation passes quietly before the next
// prompt.
void RateUsManager::OnClickedLater() { Answer(0); }
void RateUsManager::OnClickedNever() { Answer(kNeverAgain); }

void RateUsManager::Answer(int count) {
    // Stored and saved before the fade starts, so the answer does not depend on the fade
    // finishing.
    engine::PlayerPrefs::SetInt(NUM_OF_LEVEL_PLAYED, count);
    engine::PlayerPrefs::Save();
    HidePopup();
}

}  // namespace VeyraEngine
