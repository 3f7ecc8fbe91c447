/*
 * Start hands the back-button manager an action that closes the top panel, or calls
 * Application::Back when CloseTop reports that it closed none.
 */
#include "shell/BackClosesPanel.h"

#include "engine/data/Register.h"
#include "engine/platform/Application.h"
#include "framework/ui/BackButtonManager.h"
#include "shell/PanelQueue.h"

namespace Zelvo::Plus {

namespace {
const bool registered = engine::RegisterComponent<BackClosesPanel, engine::MonoBehaviour>("Zelvo.Plus.BackClosesPanel",
                                                                                          "Zelvo.Plus", [](auto&) {});
}  // namespace

void BackClosesPanel::Start() {
    // The queue is looked up at each press, so the action captures nothing.
    VeyraEngine::BackButtonManager::SetAction([] {
        if (!PanelQueue::Current().CloseTop()) engine::Application::Back();
    });
}

}  // namespace Zelvo::Plus
