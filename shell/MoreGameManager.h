#pragma once
// Switches the more-games panel and its buttons, and opens the maker's pages.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace Zelvo::Plus {

class MoreGameManager : public engine::MonoBehaviour {
public:
    static inline engine::Ref<MoreGameManager> Instance;

    engine::Ref<engine::GameObject> MoreGameUI;  // scene-set: the more-games panel
    engine::Ref<engine::GameObject> btnstart;    // scene-set: the game's start button
    engine::Ref<engine::GameObject> btnplus;     // scene-set: opens the more-games panel

    // Bound to scene controls.
    void ShowMoreGamesUI();
    void HideMoreGamesUI();
    void btnplusshow();
    // The game hides the button while it plays.
    void btnplushide();
    void Facebook();
    void Twitter();
    void more();

    void Awake() override;
};

}  // namespace Zelvo::Plus
