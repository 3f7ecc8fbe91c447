/*
 * Switches its own object off at start-up unless a GameManager is found that reports a video; a
 * click is just logged.
 */
#include "game/ButtonReplay.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/data/Register.h"
#include "game/FindFirst.h"
#include "game/GameManager.h"

namespace Zelvo::Wibblo {

void ButtonReplay::Awake() {
    const GameManager* game = FindFirst<GameManager>();
    // Tested once, in Awake, so a video that turns up later does not bring the object back from
    // here.
    if (!game || !game->haveVideo()) gameObject().SetActive(false);
}

void ButtonReplay::OnClickedOpenReplay() { engine::Debug::Log("OnClickedOpenReplay"); }

namespace {
const bool registered = engine::RegisterComponent<ButtonReplay, engine::MonoBehaviour>(
    "Zelvo.Wibblo.ButtonReplay", "Zelvo.Wibblo",
    [](auto& t) { t.Method("OnClickedOpenReplay", &ButtonReplay::OnClickedOpenReplay); });
}  // namespace

}  // namespace Zelvo::Wibblo
