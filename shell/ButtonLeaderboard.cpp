/*
 * Answers a press with a log line and then shows the score panel through ScoresPanel's shared
 * instance reference. While that reference is empty, the log line is the only effect.
 */
#include "shell/ButtonLeaderboard.h"

#include "engine/core/Debug.h"
#include "engine/data/Register.h"
#include "shell/ScoresPanel.h"

namespace {
const bool registered = engine::RegisterComponent<ButtonLeaderboard, engine::MonoBehaviour>(
    "ButtonLeaderboard", "Zelvo.Plus",
    [](auto& t) { t.Method("OnClickedOpenLeaderboard", &ButtonLeaderboard::OnClickedOpenLeaderboard); });
}  // namespace

void ButtonLeaderboard::OnClickedOpenLeaderboard() {
    engine::Debug::Log("The leaderboard works only on mobile devices with an external leaderboard service", this);
    if (Zelvo::Plus::ScoresPanel* own = Zelvo::Plus::ScoresPanel::instance.get()) own->Show();
}
