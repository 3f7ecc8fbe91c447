/*
 * Two stored values decide the automatic prompt: a request count and a never flag. RateUIAutoShow
 * reads both and passes through RateUIShow, which only asks PanelQueue for a turn; the queue runs
 * the opening lambda when the screen is free. Each way of closing here ends in RateUIHide, which
 * hands the screen on.
 */
#include "shell/RateUsManger.h"

#include "engine/core/WorldStatics.h"
#include "engine/data/Register.h"
#include "engine/prefs/PlayerPrefs.h"
#include "shell/AppSettings.h"
#include "shell/PanelQueue.h"
#include "shell/SetShown.h"
#include "shell/StoreLink.h"

namespace Zelvo::Plus {

// The published instance is the running world's: a watched replay's world has its own.
namespace {
const bool kPerWorld = engine::WorldStatics::Register(RateUsManger::instance);
}  // namespace

namespace {
// Both keys name values already in players' settings: renaming one restarts the count or forgets a
// player's choice of never.
constexpr const char* kRequestCountKey = "ShowRate";
constexpr const char* kNeverKey = "AutoShowRate";
constexpr int kRequestsBeforeShowing = 3;
constexpr const char* kStorePagePrefix = "market://details?id=";
constexpr const char* kPanelName = "rate";

const bool registered = engine::RegisterComponent<RateUsManger, engine::MonoBehaviour>(
    "Zelvo.Plus.RateUsManger", "Zelvo.Plus", [](auto& t) {
        t.Field("RateUI", &RateUsManger::RateUI);
        t.Field("NeverBtn", &RateUsManger::NeverBtn);
        t.Method("RateUIAutoShow", &RateUsManger::RateUIAutoShow);
        t.Method("RateUIShow", &RateUsManger::RateUIShow);
        t.Method("RateUIHide", &RateUsManger::RateUIHide);
        t.Method("NeverShow", &RateUsManger::NeverShow);
        t.Method("OpenUrl", &RateUsManger::OpenUrl);
    });
}  // namespace

void RateUsManger::Awake() {
    instance = this;
    Link = kStorePagePrefix + AppSettings::Load().packageId;
}

// Hiding also tells the queue that this panel no longer wants the screen, so requests belong after
// Start.
void RateUsManger::Start() { RateUIHide(); }

void RateUsManger::RateUIAutoShow() {
    int count = engine::PlayerPrefs::GetInt(kRequestCountKey, 0);
    // Leaves before the count changes, and guards only this automatic path: a direct RateUIShow
    // still opens the panel.
    if (engine::PlayerPrefs::GetInt(kNeverKey, 0) != 0) return;
    // From a stored 0, three calls store 1, 2 and 3; the fourth finds 3, asks for the panel and
    // stores 0, even if the panel has to wait its turn.
    if (count < kRequestsBeforeShowing) {
        ++count;
    } else {
        RateUIShow();
        SetShown(NeverBtn, true);
        count = 0;
    }
    engine::PlayerPrefs::SetInt(kRequestCountKey, count);
    engine::PlayerPrefs::Save();
}

void RateUsManger::RateUIShow() {
    // Passing this component as owner lets the queue drop a waiting request once it is destroyed,
    // before the lambdas could use a dead pointer.
    PanelQueue::Current().Request(PanelQueue::ForObject(
        kPanelName, RateUI.get(), *this, [this] { SetShown(RateUI, true); }, [this] { RateUIHide(); }));
}

void RateUsManger::RateUIHide() {
    SetShown(NeverBtn, false);
    SetShown(RateUI, false);
    // Comes after the hiding, because the queue opens the next panel at once.
    PanelQueue::Current().Closed(kPanelName);
}

void RateUsManger::NeverShow() {
    engine::PlayerPrefs::SetInt(kNeverKey, 1);
    engine::PlayerPrefs::Save();
    RateUIHide();
}

void RateUsManger::OpenUrl() { OpenLink(Link); }

}  // namespace Zelvo::Plus
