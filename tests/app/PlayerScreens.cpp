// Opening and closing each screen a player meets, on the real game scene's menu.
#include "PlayerScreens.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/localization/QELLocalization.h"
#include "framework/localization/QELString.h"
#include "framework/localization/R3.h"
#include "framework/ui/Toast.h"
#include "game/NewBestPop.h"
#include "shell/KeptGames.h"
#include "shell/MoreGameManager.h"
#include "shell/RateUsManger.h"
#include "shell/ScoreBook.h"
#include "shell/ScoresPanel.h"
#include "shell/TransManager.h"

namespace app_tests {

using namespace VeyraEngine::Localization;

namespace {
// Builds lists of named open and close actions that drive the live scene through its menu
// singletons, so the scene must exist before an action runs. A caller runs open, looks at the
// scene, then runs close before moving to the next entry. Apart from Nothing, the actions step the
// scene, so a change has had a frame to take effect before the caller reads it. The entries share
// one scene, one toast and one stored score book, so each close has to clear what its open left
// there.
void Nothing(game_test::GameScene&) {}
}  // namespace

std::vector<Screen> Screens() {
    // A toast's hide step hides whatever toast shows when it comes due, so the first toast of a
    // round waits out the earlier rounds' toasts; the rest follow within a fraction of a second.
    auto toast = [](const QELString& key, bool first = false) {
        // The key is held by reference, so the string passed in must outlive the list; first is
        // copied. The text is looked up at each opening rather than when the list is built, so one
        // list still serves after a change of language.
        return [&key, first](game_test::GameScene& s) {
            if (first) s.RunFor(VeyraEngine::Toast::LENGHT_SHORT);
            VeyraEngine::Toast::MakeText(QELLocalization::GetValueOf(key.key()).value_or("?"));
            s.Step();
            // Without this check a toast that vanished during the step would leave the caller
            // measuring a bare menu and passing.
            EXPECT_TRUE(VeyraEngine::Toast::IsVisible()) << key.key();
        };
    };
    auto noToast = [](game_test::GameScene& s) {
        VeyraEngine::Toast::Dispose();
        s.Step();
    };
    return {
        {"menu", Nothing, Nothing},
        {"hint",
         [](auto& s) {
             s.gm().instruction_canvasGroups[0]->alpha(1);
             s.Step();
         },
         [](auto& s) {
             s.gm().instruction_canvasGroups[0]->alpha(0);
             s.Step();
         }},
        {"language panel",
         [](auto& s) {
             Zelvo::Plus::TransManager::instance->UIShow();
             s.Step();
         },
         [](auto& s) {
             Zelvo::Plus::TransManager::instance->UIHide();
             s.Step();
         }},
        {"rate panel",
         [](auto& s) {
             Zelvo::Plus::RateUsManger::instance->RateUIShow();
             s.Step(2);
         },
         [](auto& s) {
             Zelvo::Plus::RateUsManger::instance->RateUIHide();
             s.Step();
         }},
        {"more games",
         [](auto& s) {
             Zelvo::Plus::MoreGameManager::Instance->ShowMoreGamesUI();
             s.Step();
         },
         [](auto& s) {
             Zelvo::Plus::MoreGameManager::Instance->HideMoreGamesUI();
             s.Step();
         }},
        {"toast new best", toast(R3::strings::TxtNewBest, true), noToast},
        {"toast copied", toast(R3::strings::TxtCopied), noToast},
        {"toast shared", toast(R3::strings::TxtShared), noToast},
        {"toast saved", toast(R3::strings::TxtShareSaved), noToast},
        {"toast failed", toast(R3::strings::TxtShareFailed), noToast},
        {"toast scores not kept", toast(R3::strings::TxtScoresNotKept), noToast},
    };
}

// The first entry records nothing and relies on an empty score book. The two full ones fill the
// book and delete it on closing, which lets the whole list be walked again in the same scene.
std::vector<Screen> ScoreScreens() {
    return {
        {"no scores yet",
         [](auto& s) {
             Zelvo::Plus::ScoresPanel::instance->Show();
             s.Step();
         },
         [](auto& s) {
             Zelvo::Plus::ScoresPanel::instance->Hide();
             s.Step();
         }},
        {"ten best scores",
         [](auto& s) {
             // Ten scores, 99990 to 99999, recorded in rising order, so each is a new best when it
             // goes in.
             for (int score = 99990; score < 100000; ++score) Zelvo::Plus::ScoreBook::Record(score, "2026-12-26");
             Zelvo::Plus::ScoresPanel::instance->Show();
             s.Step();
         },
         [](auto& s) {
             Zelvo::Plus::ScoresPanel::instance->Hide();
             // Left in place, these scores would still be there when "no scores yet" opens on the
             // next walk.
             engine::PlayerPrefs::DeleteKey(Zelvo::Plus::ScoreBook::kKey);
             s.Step();
         }},
        {"ten best scores, each kept to watch",
         [](auto& s) {
             for (int score = 99990; score < 100000; ++score) Zelvo::Plus::ScoreBook::Record(score, "2026-12-26");
             // Put in place before the panel opens. The callback says yes to whatever game it is
             // asked about, so no recorded replay is needed.
             engine::World::Current().GetSystem<Zelvo::Plus::KeptGames>().Use(
                 {[](Zelvo::Plus::KeptGames::Game) { return true; }, {}});
             Zelvo::Plus::ScoresPanel::instance->Show();
             s.Step();
         },
         [](auto& s) {
             Zelvo::Plus::ScoresPanel::instance->Hide();
             // Takes the yes-to-all callback away again; otherwise the plain "ten best scores"
             // entry would meet it on the next walk.
             engine::World::Current().GetSystem<Zelvo::Plus::KeptGames>().Use({});
             engine::PlayerPrefs::DeleteKey(Zelvo::Plus::ScoreBook::kKey);
             s.Step();
         }},
        {"new best",
         [](auto& s) {
             Zelvo::Wibblo::NewBestPop::instance->Celebrate();
             // Runs on for a while instead of taking one step, so the celebration is seen under
             // way and not at its first frame.
             s.RunFor(1);
         },
         [](auto& s) {
             Zelvo::Wibblo::NewBestPop::instance->gameObject().SetActive(false);
             s.Step();
         }},
    };
}

}  // namespace app_tests
