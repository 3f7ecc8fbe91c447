/*
 * Opens the more-games panel through the shared PanelQueue instead of showing it directly, so it
 * takes turns with other panels. While it is up, the start and plus buttons are hidden; closing
 * brings both back and reports to the queue. The page links are separate and read their addresses
 * from the app settings at each press.
 */
#include "shell/MoreGameManager.h"

#include "engine/core/WorldStatics.h"
#include "engine/data/Register.h"
#include "engine/platform/Application.h"
#include "shell/AppSettings.h"
#include "shell/PanelQueue.h"
#include "shell/SetShown.h"

namespace Zelvo::Plus {

// The published instance is the running world's: a watched replay's world has its own.
namespace {
const bool kPerWorld = engine::WorldStatics::Register(MoreGameManager::Instance);
}  // namespace

namespace {
// Request and Closed must use the same name, as it is how the queue is told which panel has
// closed.
constexpr const char* kPanelName = "moregames";
}  // namespace

void MoreGameManager::Awake() {
    Instance = this;
    SetShown(MoreGameUI, false);
}

void MoreGameManager::ShowMoreGamesUI() {
    // The buttons are hidden inside the open callback, so a request that has to wait leaves them
    // on screen. Both callbacks use this manager, which is passed along with the panel object.
    PanelQueue::Current().Request(PanelQueue::ForObject(
        kPanelName, MoreGameUI.get(), *this,
        [this] {
            SetShown(MoreGameUI, true);
            SetShown(btnstart, false);
            SetShown(btnplus, false);
        },
        [this] { HideMoreGamesUI(); }));
}

void MoreGameManager::HideMoreGamesUI() {
    SetShown(MoreGameUI, false);
    SetShown(btnstart, true);
    SetShown(btnplus, true);
    // Reported last, when the panel is already hidden and the buttons are back. Scene controls and
    // the queue's close callback both come through here.
    PanelQueue::Current().Closed(kPanelName);
}

void MoreGameManager::btnplusshow() { SetShown(btnplus, true); }
void MoreGameManager::btnplushide() { SetShown(btnplus, false); }

void MoreGameManager::Facebook() { engine::Application::OpenURL(AppSettings::Load().facebookUrl); }
void MoreGameManager::Twitter() { engine::Application::OpenURL(AppSettings::Load().twitterUrl); }
void MoreGameManager::more() { engine::Application::OpenURL(AppSettings::Load().moreGamesUrl); }

namespace {
const bool registered = engine::RegisterComponent<MoreGameManager, engine::MonoBehaviour>(
    "Zelvo.Plus.MoreGameManager", "Zelvo.Plus", [](auto& t) {
        t.Field("MoreGameUI", &MoreGameManager::MoreGameUI);
        t.Field("btnstart", &MoreGameManager::btnstart);
        t.Field("btnplus", &MoreGameManager::btnplus);
        t.Method("ShowMoreGamesUI", &MoreGameManager::ShowMoreGamesUI);
        t.Method("HideMoreGamesUI", &MoreGameManager::HideMoreGamesUI);
        t.Method("btnplusshow", &MoreGameManager::btnplusshow);
        t.Method("btnplushide", &MoreGameManager::btnplushide);
        t.Method("Facebook", &MoreGameManager::Facebook);
        t.Method("Twitter", &MoreGameManager::Twitter);
        t.Method("more", &MoreGameManager::more);
    });
}  // namespace

}  // namespace Zelvo::Plus
